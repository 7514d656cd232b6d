#pragma once

#include "demo/BoxScore.h"
#include "demo/DemoRandom.h"
#include "demo/DemoSummary.h"
#include "demo/GameSimulator.h"
#include "demo/LeaguePopulation.h"
#include "demo/LeagueRules.h"
#include "demo/LineMaker.h"
#include "demo/PlayoffBracket.h"
#include "demo/ScheduledGame.h"

#include <QDate>
#include <map>
#include <memory>

namespace zorvex {

class LeagueFileWriter;

// Builds one demo league: the seasons up to `today` (the newest one in progress, or the one
// that ended last), played game by game in date order into a new league file, and the
// refresh pages of the games of the last three days that wait to be loaded.
class LeagueBuilder {
public:
    LeagueBuilder(const QString& league, const QDate& today, quint64 seed, int seasons);
    ~LeagueBuilder();

    // `file` must not exist yet; pages go into `pagesFolder`.
    DemoLeagueSummary build(const QString& file, const QString& pagesFolder);

    // Opening year of the newest regular season that has begun by `today`.
    static int newestSeasonYear(const LeagueRules& rules, const QDate& today);

private:
    enum class State { Loaded, Waiting, Future };
    struct WaitingGame {
        GameRecord record;
        QStringList statements;
    };

    void regularSeason(int year, bool firstSeason);
    void playoffs(int year, const QDate& firstDay);
    // Schedules the game under the next key, plays it when its result matters, stores it.
    int take(const ScheduledGame& game, bool newestEntry, bool mustPlay);
    State stateOf(const QDate& date, bool newestEntry) const;
    // A team as it comes to a game against `opponent`.
    TeamInGame side(int team, int opponent) const;
    void finishLeague();

    LeagueRules rules_;
    QDate today_;
    int seasons_;
    DemoRandom random_;
    DemoRandom gameRandom_;
    QVector<DemoTeam> teams_;
    std::unique_ptr<LeaguePopulation> population_;
    GameSimulator simulator_;
    LineMaker lines_;
    LeagueFileWriter* writer_ = nullptr;

    int lastKey_ = 0;
    int seasonIndex_ = 0;
    int lastYear_ = 0;
    std::vector<StandingRow> standings_;
    std::vector<WaitingGame> waiting_;
    QStringList pendingStatements_;            // kind 0 records for the first waiting page
    std::map<int, std::pair<int, int>> plbOverride_; // player -> (team, number) before a trade not loaded yet
    DemoLeagueSummary summary_;
};

} // namespace zorvex
