/*
 * Builds the analytics tab as a margin-free tab widget with three pages, each given the same
 * ViewHost. Only the player pages' fantasyRankingWanted leaves the tab, forwarded as this tab's
 * own signal of the same name.
 */
#include "lines/AnalyticsTab.h"

#include "lines/LineStandingsPage.h"
#include "lines/TeamStatsTab.h"
#include "playerstats/PlayerAnalyticsPages.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace zorvex {

AnalyticsTab::AnalyticsTab(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet5"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("AnalyticsPages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    pages_->addTab(new LineStandingsPage(host_), tr(" Таблица и h2h "));
    pages_->addTab(new TeamStatsTab(host_), tr(" Статистика команд  "));
    auto* players = new PlayerAnalyticsPages(host_);
    pages_->addTab(players, tr(" Статистика игроков  "));
    // This is a signal-to-signal connection, so every emission by the player pages is re-emitted
    // by the tab.
    connect(players, &PlayerAnalyticsPages::fantasyRankingWanted, this, &AnalyticsTab::fantasyRankingWanted);
}

} // namespace zorvex
