#include "playerstats/PlayerAnalyticsPages.h"

#include "playerstats/PlayerChartsPage.h"
#include "playerstats/PlayerStatsPage.h"

namespace zorvex {

PlayerAnalyticsPages::PlayerAnalyticsPages(ViewHost& host, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PlayerAnalyticsPages"));
    auto* stats = new PlayerStatsPage(host);
    addTab(stats, tr(" Игровая статистика  "));
    connect(stats, &PlayerStatsPage::fantasyRankingWanted, this, &PlayerAnalyticsPages::fantasyRankingWanted);
    addTab(new PlayerChartsPage(host), tr(" Графики игроков "));
}

} // namespace zorvex
