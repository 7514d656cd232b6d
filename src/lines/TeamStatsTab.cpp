/*
 * Hosts the three team pages in a tab widget that fills the tab, in this order: game statistics,
 * quarter analysis, team charts. All three share the one ViewHost.
 */
#include "lines/TeamStatsTab.h"

#include "app/Anchors.h"

#include "lines/QuarterAnalysisPage.h"
#include "lines/TeamChartsPage.h"
#include "lines/TeamGameStatsPage.h"

#include <QTabWidget>

namespace zorvex {

TeamStatsTab::TeamStatsTab(ViewHost& host, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TeamStatsTab"));
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("TeamStatsPages"));
    pages->setGeometry(0, 0, 1012, 666);
    Anchors::set(pages, Anchors::kFill);
    // The pages are created without a parent; addTab reparents each one to the tab widget, which
    // then owns it.
    pages->addTab(new TeamGameStatsPage(host), tr(" Игровая статистика "));
    pages->addTab(new QuarterAnalysisPage(host), tr(" Анализ статистики \"от линии\" "));
    pages->addTab(new TeamChartsPage(host), tr(" Графики команд "));
}

} // namespace zorvex
