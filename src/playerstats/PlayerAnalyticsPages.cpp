#include "playerstats/PlayerAnalyticsPages.h"

#include "playerstats/PlayerStatsPage.h"

namespace zorvex {

PlayerAnalyticsPages::PlayerAnalyticsPages(Shell& shell, QWidget* parent) : QTabWidget(parent)
{
    auto* stats = new PlayerStatsPage(shell);
    addTab(stats, QStringLiteral(" Игровая статистика  "));
    connect(stats, &PlayerStatsPage::fantasyRankingWanted, this, &PlayerAnalyticsPages::fantasyRankingWanted);
}

} // namespace zorvex
