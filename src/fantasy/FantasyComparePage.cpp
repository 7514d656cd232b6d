#include "fantasy/FantasyComparePage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/ViewHost.h"
#include "app/DetailOpeners.h"
#include "fantasy/FantasyCompareStorePanel.h"
#include "fantasy/FantasyRatingPanel.h"
#include "fantasy/FantasyResultGrids.h"
#include "fantasy/FantasyRosterList.h"
#include "fantasy/FantasyTeamRating.h"
#include "grid/GridView.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace zorvex {

namespace {

using namespace FantasyTeamRating;
constexpr int kLeft = kGridLeft;
constexpr int kWidth = kGridWidth;

} // namespace

FantasyComparePage::FantasyComparePage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet32"));
    store_ = new FantasyCompareStorePanel(host_);
    panel_ = new FantasyRatingPanel(FantasyRatingPanel::compareNames());
    FantasyTeamRating::sidePages(this, store_, panel_, QStringLiteral("CompareSidePages"))->setGeometry(0, 0, 190, 620);

    const GridStyle style = FantasyResultGrids::style();
    Controls::label(this, {}, tr("1] и 2] : игроки и итоги команд"), QRect(kLeft, 2, 400, 18), true);
    connect(runButton(this, QStringLiteral("sButton2")), &QPushButton::clicked, this, &FantasyComparePage::sButton2Click);
    firstRated_ = GridView::create(this, QStringLiteral("DBGridEh10"), style, QRect(kLeft, 22, kWidth, 239),
                                   QStringLiteral("ADOQuery62"));
    firstSummary_ = GridView::create(this, QStringLiteral("DBGridEh13"), style, QRect(kLeft, 263, 808, kSummaryHeight),
                                     QStringLiteral("ADOQuery64"));
    secondSummary_ = GridView::create(this, QStringLiteral("DBGridEh11"), style, QRect(kLeft, 307, 808, kSummaryHeight),
                                      QStringLiteral("ADOQuery65"));
    secondRated_ = GridView::create(this, QStringLiteral("DBGridEh12"), style, QRect(kLeft, 351, kWidth, 239),
                                    QStringLiteral("ADOQuery63"));
    DetailOpeners::openProfiles(host_, firstRated_);
    DetailOpeners::openProfiles(host_, secondRated_);
    projecting_ = FantasyTeamRating::projectingPanel(this, QStringLiteral("PR3"), QStringLiteral("PRDEdit3"),
                                                     QPoint(kLeft, 596));
    // A larger window widens both rosters' grids and gives its height to the second.
    Anchors::set(firstRated_, Anchors::kWide);
    Anchors::set(secondRated_, Anchors::kFill);
}

void FantasyComparePage::sButton2Click()
{
    host_.runCommand([this] {
        const bool projecting = projecting_->isChecked();
        FantasyTeamRating::rate(host_, *panel_, store_->roster(0)->lines(), projecting,
                                {firstRated_, kFirstSlot, firstSummary_, kFirstSummarySlot}, store_->teamCaption(0));
        FantasyTeamRating::rate(host_, *panel_, store_->roster(1)->lines(), projecting,
                                {secondRated_, kSecondSlot, secondSummary_, kSecondSummarySlot},
                                store_->teamCaption(1));
    });
}

} // namespace zorvex
