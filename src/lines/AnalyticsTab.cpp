#include "lines/AnalyticsTab.h"

#include "lines/LineStandingsPage.h"
#include "lines/TeamStatsTab.h"
#include "playerstats/PlayerAnalyticsPages.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace zorvex {

AnalyticsTab::AnalyticsTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet5"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("AnalyticsPages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);

    pages_->addTab(new LineStandingsPage(shell_), QStringLiteral(" Таблица и h2h "));
    pages_->addTab(new TeamStatsTab(shell_), QStringLiteral(" Статистика команд  "));
    auto* players = new PlayerAnalyticsPages(shell_);
    pages_->addTab(players, QStringLiteral(" Статистика игроков  "));
    connect(players, &PlayerAnalyticsPages::fantasyRankingWanted, this, &AnalyticsTab::fantasyRankingWanted);
}

} // namespace zorvex
