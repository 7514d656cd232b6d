#pragma once

#include "league/PlayoffSeries.h"

#include <QHash>
#include <QString>

#include <initializer_list>
#include <vector>

namespace zorvex {

class ResultSet;

// Pairs the games of a play-off season into series and the series into rounds. Two teams
// that meet form one series; a series' round is one more than the most series either team
// played before it. A team that plays on in a later round won its series; otherwise a series
// is won at the most wins a team of the same round needed to go on (kWinsToAdvance while no
// team of that round has gone on).
class PlayoffSeriesBuilder {
public:
    static constexpr int kWinsToAdvance = 4;

    // The games of the season results rows (GameQueries::seasonResults, fields by position).
    static std::vector<PlayoffGame> gamesOf(const ResultSet& seasonResults);
    // The seeds by team name: the place of each team in its conference's standings rows
    // (RosterQueries::standings, best first).
    static QHash<QString, int> seedsOf(std::initializer_list<const ResultSet*> conferences);
    // The series of the games (in game order), round by round.
    static std::vector<PlayoffSeries> build(const std::vector<PlayoffGame>& games, const QHash<QString, int>& seeds);
    // The first round's series (their indexes in `series`) from top to bottom as a bracket draws
    // them: each later series' two feeders together, the first team's feeder above.
    static std::vector<size_t> firstRoundOrder(const std::vector<PlayoffSeries>& series);
    // One line of a series for scripted runs: round, first team, second team, their wins.
    static QString line(const PlayoffSeries& series);
};

} // namespace zorvex
