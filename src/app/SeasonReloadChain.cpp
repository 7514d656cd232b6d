#include "app/SeasonReloadChain.h"

#include <QStringList>
#include <algorithm>

namespace zorvex {

void SeasonReloadChain::add(ReloadStage stage, QString name, std::function<void()> run)
{
    steps_.push_back({stage, std::move(name), std::move(run)});
}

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

std::vector<SeasonReloadChain::Step> SeasonReloadChain::sortedSteps() const
{
    std::vector<Step> steps = steps_;
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.stage < b.stage; });
    return steps;
}

void SeasonReloadChain::run(const Progress& progress) const
{
    int gauge = 0;
    auto show = [&](int percent) {
        if (percent == gauge) return;
        gauge = percent;
        if (progress) progress(percent);
    };
    for (const Step& step : sortedSteps()) {
        show(std::max(gauge, gaugeBefore(step.stage)));
        step.run();
    }
    show(100);
}

QStringList SeasonReloadChain::order() const
{
    QStringList names;
    for (const Step& step : sortedSteps()) names << step.name;
    return names;
}

} // namespace zorvex
