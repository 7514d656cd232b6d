#pragma once

#include "app/StagedSteps.h"

#include <QString>
#include <functional>

namespace zorvex {

// The views the season reload refreshes, in the order it refreshes them. Each view adds its
// own step; the chain runs the steps of the views that exist in this order, whatever the
// order in which they were added.
enum class ReloadStage {
    Calendar,          // season calendar
    Players,           // league player table
    PlayerChartButton, // enable the player chart button
    AnalyticsButtons,  // enable the team and player statistics buttons
    Results,           // results, moved to the last row
    Standings,         // conference standings
    CalendarPosition,  // calendar on the working date
    FavouriteRoster,   // roster of the favourite team
    FantasyLists,      // league-team player lists of the fantasy tab
    ChartPlayers,      // player list of the player charts
};

class SeasonReloadChain {
public:
    using Progress = std::function<void(int percent)>;

    void add(ReloadStage stage, QString name, std::function<void()> run) { steps_.add(stage, std::move(name), std::move(run)); }
    // Runs every step in stage order, reporting the gauge steps of the season reload.
    void run(const Progress& progress) const;
    // Names of the steps in the order they run (for tests and diagnostics).
    QStringList order() const { return steps_.order(); }
    // The steps of a view made after a reload: mark() before making it, then its own steps
    // (in stage order, without a gauge: a single view's steps are quick).
    std::size_t mark() const { return steps_.mark(); }
    void runAddedSince(std::size_t mark) const { steps_.runAddedSince(mark, {}); }

    // Gauge value shown before a stage runs.
    static int gaugeBefore(ReloadStage stage);

private:
    StagedSteps<ReloadStage> steps_;
};

} // namespace zorvex
