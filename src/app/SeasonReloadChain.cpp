/*
 * Runs the registered reload steps in stage order and turns each stage into a progress percentage.
 */
#include "app/SeasonReloadChain.h"

#include <algorithm>

namespace zorvex {

int SeasonReloadChain::gaugeBefore(ReloadStage stage)
{
    switch (stage) {
    case ReloadStage::Calendar: return 10;
    case ReloadStage::Players: return 20;
    case ReloadStage::PlayerChartButton: return 50;
    case ReloadStage::AnalyticsButtons:
    case ReloadStage::Results: return 60;
    case ReloadStage::Standings: return 70;
    case ReloadStage::CalendarPosition: return 80;
    case ReloadStage::FavouriteRoster:
    case ReloadStage::FantasyLists:
    case ReloadStage::ChartPlayers: return 90;
    }
    return 0;
}

void SeasonReloadChain::run(const Progress& progress) const
{
    int gauge = 0;
    auto show = [&](int percent) {
        if (percent == gauge) return;
        gauge = percent;
        if (progress) progress(percent);
    };
    // The gauge never moves back, and show drops repeats: three stages at 90 report 90 once, and
    // AnalyticsButtons followed by Results report 60 once.
    steps_.run([&](ReloadStage stage) { show(std::max(gauge, gaugeBefore(stage))); });
    show(100);
}

} // namespace zorvex
