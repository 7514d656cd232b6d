#pragma once

#include "feed/FeedGame.h"

#include <QByteArray>

namespace zorvex {

// Reads the three files of a league's public game feed with Qt's JSON reader. A field that is
// missing or of another type refuses what it belongs to, naming the field: one game of the
// schedule or of the odds (the others are kept), or the whole box score (FeedError).
class FeedReader {
public:
    // staticData/scheduleLeagueV2.json: throws FeedError when the file or its season is unusable.
    static FeedSchedule schedule(const QByteArray& json);
    // liveData/boxscore/boxscore_<gameId>.json: throws FeedError.
    static FeedBoxScore boxScore(const QByteArray& json);
    // liveData/odds/odds_todaysGames.json: throws FeedError when the file is unusable.
    static FeedOdds odds(const QByteArray& json);

    // The kind a game id names; a text that is no game id is Other.
    static FeedGameKind kindOf(const QString& gameId);
    // True for ten digits.
    static bool isGameId(const QString& gameId);
    // "PT25M01.00S" as decimal minutes to the hundredth (25.02); nullopt when it is no duration.
    static std::optional<double> minutes(const QString& duration);
};

} // namespace zorvex
