/*
 * Assembles the player analytics tabs (statistics, charts and splits) and wires the statistics
 * page to this widget and to the splits page.
 */
#include "playerstats/PlayerAnalyticsPages.h"

#include "playerstats/PlayerChartsPage.h"
#include "playerstats/PlayerSplitsPage.h"
#include "playerstats/PlayerStatsPage.h"

namespace zorvex {

PlayerAnalyticsPages::PlayerAnalyticsPages(ViewHost& host, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PlayerAnalyticsPages"));
    // addTab reparents each page to the tab widget, which then owns it.
    auto* stats = new PlayerStatsPage(host);
    addTab(stats, tr(" Игровая статистика  "));
    // A signal-to-signal connection, so the fantasy request passes straight out of this widget.
    connect(stats, &PlayerStatsPage::fantasyRankingWanted, this, &PlayerAnalyticsPages::fantasyRankingWanted);
    addTab(new PlayerChartsPage(host), tr(" Графики игроков "));
    auto* splits = new PlayerSplitsPage(host);
    addTab(splits, tr(" Сплиты игрока "));
    // A player clicked in the averages: his splits, whatever his team.
    connect(stats, &PlayerStatsPage::playerClicked, splits, &PlayerSplitsPage::showPlayer);
}

} // namespace zorvex
