#include "fantasy/FantasyTab.h"

#include "fantasy/FantasyRankingPage.h"
#include "fantasy/FantasyRatingPanel.h"
#include "fantasy/FantasySchedulePage.h"

#include <QTabWidget>

namespace zorvex {

FantasyTab::FantasyTab(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("TabSheet4"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("sPageControl1"));
    pages_->setGeometry(0, 0, 1020, 694);

    ranking_ = new FantasyRankingPage(shell_);
    pages_->addTab(ranking_, QStringLiteral(" Ранкинг / Статистика игроков "));
    schedule_ = new FantasySchedulePage(shell_);
    pages_->addTab(schedule_, QStringLiteral(" Календарь матчей "));

    // A week chosen in the schedule becomes the week period of the rating panels.
    connect(schedule_, &FantasySchedulePage::weekChosen, ranking_->panel(), &FantasyRatingPanel::setWeekDay);
}

void FantasyTab::showRanking() { pages_->setCurrentWidget(ranking_); }

} // namespace zorvex
