#pragma once

#include "league/LeagueSession.h"
#include "league/PlayoffSeries.h"

#include <QList>
#include <QString>

namespace zorvex {

class Connection;

// Reads the bracket of a play-off season: the season's results paired into series, the seeds
// from the standings of the season listed before it.
class PlayoffBracketReader {
public:
    // A play-off season is one whose name starts with "Playoffs".
    static bool isPlayoffs(const QString& seasonName);
    // The season whose bracket is shown: the selected one (by SInDEX) when it is a play-off
    // season, else the newest play-off season; nullptr when the league has none.
    static const SeasonRow* bracketSeason(const QList<SeasonRow>& seasons, int selectedIndex);
    static PlayoffBracketData read(Connection& connection, const QList<SeasonRow>& seasons, int selectedIndex);
};

} // namespace zorvex
