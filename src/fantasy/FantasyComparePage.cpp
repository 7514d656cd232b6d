/*
 * Lays out the comparison sub-tab and rates two rosters into it. The side pages hold the store
 * panel, which fills the rosters, and the rating panel, whose state supplies the category checks.
 * The run button rates roster 1 into the upper grid and its summary, then roster 2 into the lower
 * summary and grid, each through FantasyTeamRating::rate with its own grid slots and the list's
 * caption. Only when both ratings return a result is the category verdict built from them and
 * shown under the summaries.
 */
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
#include "models/FantasyCategoryVerdict.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace zorvex {

namespace {

using namespace FantasyTeamRating;
// Left edge and width come from FantasyTeamRating's constants.
constexpr int kLeft = kGridLeft;
constexpr int kWidth = kGridWidth;
// Title row and ten rows: the nine default categories and the count of categories won.
constexpr int kVerdictHeight = 22 + 10 * 17 + 4;

} // namespace

FantasyComparePage::FantasyComparePage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet32"));
    store_ = new FantasyCompareStorePanel(host_);
    panel_ = new FantasyRatingPanel(FantasyRatingPanel::compareNames());
    // The side pages take the left 190 pixels over the full 620 height.
    FantasyTeamRating::sidePages(this, store_, panel_, QStringLiteral("CompareSidePages"))->setGeometry(0, 0, 190, 620);

    const GridStyle style = FantasyResultGrids::style();
    Controls::label(this, {}, tr("1] и 2] : игроки и итоги команд"), QRect(kLeft, 2, 400, 18), true);
    connect(runButton(this, QStringLiteral("sButton2")), &QPushButton::clicked, this, &FantasyComparePage::sButton2Click);
    // The rosters' grids give room to the category verdict under the two summaries.
    firstRated_ = GridView::create(this, QStringLiteral("DBGridEh10"), style, QRect(kLeft, 22, kWidth, 160),
                                   QStringLiteral("ADOQuery62"));
    // The summaries start at 184, two pixels below the first grid's end (22 + 160 = 182), and the
    // second follows at 228.
    firstSummary_ = GridView::create(this, QStringLiteral("DBGridEh13"), style, QRect(kLeft, 184, 808, kSummaryHeight),
                                     QStringLiteral("ADOQuery64"));
    secondSummary_ = GridView::create(this, QStringLiteral("DBGridEh11"), style, QRect(kLeft, 228, 808, kSummaryHeight),
                                      QStringLiteral("ADOQuery65"));
    // 22 + 170 + 4 = 196 high at 272; its heading label at kLeft + 336 sits six pixels to the
    // right of the verdict's 330 width.
    verdict_ = GridView::create(this, QStringLiteral("CompareCatsGrid"), style, QRect(kLeft, 272, 330, kVerdictHeight),
                                QStringLiteral("CompareCatsQuery"));
    Controls::label(this, {}, tr("Итог по категориям: у кого больше (TO: меньше), тот и выиграл категорию"),
                    QRect(kLeft + 336, 272, 480, 18));
    // Takes what is left down to 590: top 274 + 196 = 470, height 590 − 470 = 120.
    secondRated_ = GridView::create(this, QStringLiteral("DBGridEh12"), style,
                                    QRect(kLeft, 274 + kVerdictHeight, kWidth, 590 - 274 - kVerdictHeight),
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
        // Read once inside the command, so both rosters are rated with the same setting.
        const bool projecting = projecting_->isChecked();
        const auto first = FantasyTeamRating::rate(host_, *panel_, store_->roster(0)->lines(), projecting,
                                                   {firstRated_, kFirstSlot, firstSummary_, kFirstSummarySlot},
                                                   store_->teamCaption(0));
        const auto second = FantasyTeamRating::rate(host_, *panel_, store_->roster(1)->lines(), projecting,
                                                    {secondRated_, kSecondSlot, secondSummary_, kSecondSummarySlot},
                                                    store_->teamCaption(1));
        // Both rosters are rated before this check, so roster 2 is rated even when roster 1 gives
        // no result; the verdict covers the categories checked on the panel.
        if (first && second) showVerdict(FantasyCategoryVerdict(fantasyPlan(panel_->state().checks), *first, *second));
    });
}

void FantasyComparePage::showVerdict(const FantasyCategoryVerdict& verdict)
{
    GridView::show(verdict_, verdict.table());
    // Widths 72, 80, 80 and 60 use 292 of the grid's 330 pixels.
    for (const auto& [column, width] : {std::pair{0, 72}, {1, 80}, {2, 80}, {3, 60}}) GridView::setColumnWidth(verdict_, column, width);
    host_.grids().Magic(verdict_, kVerdictSlot,
                        {.scrollBarGap = false, .titleHeight = 22,
                         .columnSpec = tr("Категория") + "<<<!1]!2]!" + tr("Победа") + "!", .sortTitle = {}});
}

} // namespace zorvex
