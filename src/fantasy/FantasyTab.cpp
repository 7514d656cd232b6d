#include "fantasy/FantasyTab.h"

#include "app/Anchors.h"

#include "fantasy/FantasyComparePage.h"
#include "fantasy/FantasyImportPage.h"
#include "fantasy/FantasyRankingPage.h"
#include "fantasy/FantasyRatingPanel.h"
#include "fantasy/FantasySchedulePage.h"
#include "fantasy/FantasyTeamsPage.h"

#include <QTabWidget>

namespace zorvex {

FantasyTab::FantasyTab(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet4"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("sPageControl1"));
    // The strip of the sub-tabs starts under the window's top menu, which lies over the right
    // half of the tab's top edge; the pages take the room of a larger window.
    pages_->setGeometry(0, kStripTop, 1020, 694 - kStripTop);
    Anchors::set(pages_, Anchors::kFill);

    ranking_ = new FantasyRankingPage(host_);
    pages_->addTab(ranking_, tr(" Ранкинг / Статистика игроков "));
    teams_ = new FantasyTeamsPage(host_);
    pages_->addTab(teams_, tr(" Статистика команд "));
    compare_ = new FantasyComparePage(host_);
    pages_->addTab(compare_, tr(" Сравнение команд / Анализ трейдов "));
    schedule_ = new FantasySchedulePage(host_);
    pages_->addTab(schedule_, tr(" Календарь матчей "));
    import_ = new FantasyImportPage(host_);
    pages_->addTab(import_, tr(" Загрузка лиг c !Yahoo"));

    // A week chosen in the schedule becomes the week period of the three rating panels.
    for (FantasyRatingPanel* panel : {ranking_->panel(), teams_->panel(), compare_->panel()})
        connect(schedule_, &FantasySchedulePage::weekChosen, panel, &FantasyRatingPanel::setWeekDay);
}

void FantasyTab::showRanking() { pages_->setCurrentWidget(ranking_); }

} // namespace zorvex
