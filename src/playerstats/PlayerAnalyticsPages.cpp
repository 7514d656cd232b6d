#include "playerstats/PlayerAnalyticsPages.h"

#include "playerstats/PlayerChartsPage.h"
#include "playerstats/PlayerStatsPage.h"

namespace zorvex {

PlayerAnalyticsPages::PlayerAnalyticsPages(Shell& shell, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PlayerAnalyticsPages"));
    auto* stats = new PlayerStatsPage(shell);
    addTab(stats, QStringLiteral(" Игровая статистика  "));
    connect(stats, &PlayerStatsPage::fantasyRankingWanted, this, &PlayerAnalyticsPages::fantasyRankingWanted);
    addTab(new PlayerChartsPage(shell), QStringLiteral(" Графики игроков "));
}

} // namespace zorvex
