/*
 * Lays out the team statistics sub-tab: a side column holding the store panel and a rating panel,
 * and beside it the rated grid, the summary grid, the notebook list and the games grid. Rating
 * reads the store panel's roster lines and caption together with the rating panel's settings,
 * fills the grids through the slots kSlot and kSummarySlot, and keeps the returned summary along
 * with the caption it was made under. The notebook only ever receives that kept summary.
 */
#include "fantasy/FantasyTeamsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/ViewHost.h"
#include "app/DetailOpeners.h"
#include "fantasy/FantasyNotebook.h"
#include "fantasy/FantasyRatingPanel.h"
#include "fantasy/FantasyResultGrids.h"
#include "fantasy/FantasyRosterList.h"
#include "fantasy/FantasyTeamRating.h"
#include "fantasy/FantasyTeamStorePanel.h"
#include "grid/GridView.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace zorvex {

namespace {

using namespace FantasyTeamRating;
// Grid left edge and width come from FantasyTeamRating, so these grids line up with the ones that
// rating fills.
constexpr int kLeft = kGridLeft;
constexpr int kWidth = kGridWidth;

} // namespace

FantasyTeamsPage::FantasyTeamsPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TabSheet31"));
    // Both panels are created without a parent and handed to sidePages, whose widget takes the
    // 190-pixel column at the left.
    store_ = new FantasyTeamStorePanel(host_);
    panel_ = new FantasyRatingPanel(FantasyRatingPanel::teamNames());
    FantasyTeamRating::sidePages(this, store_, panel_, QStringLiteral("TeamSidePages"))->setGeometry(0, 0, 190, 620);

    const GridStyle style = FantasyResultGrids::style();
    Controls::label(this, {}, tr("Статистика игроков команды:"), QRect(kLeft, 2, 300, 18), true);
    QLabel* hint = Controls::label(this, {}, tr("*Click to get Games List! | **Double click to get Profile!"),
                                   QRect(kLeft + 304, 2, 390, 18));
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Anchored right, so the hint follows the window's right edge when it is resized.
    Anchors::set(hint, Anchors::kRight);
    connect(runButton(this, QStringLiteral("Button1120")), &QPushButton::clicked, this, &FantasyTeamsPage::Button1120Click);
    rated_ = GridView::create(this, QStringLiteral("DBGridEh5"), style, QRect(kLeft, 22, kWidth, 203),
                              QStringLiteral("ADOQuery46"));
    DetailOpeners::openProfiles(host_, rated_);
    // A single click loads the clicked player's games into games_; DetailOpeners wires the grid's
    // profile opening.
    connect(rated_, &QTableView::clicked, this, &FantasyTeamsPage::DBGridEh5CellClick);
    summaryGrid_ = GridView::create(this, QStringLiteral("DBGridEh7"), style, QRect(kLeft, 227, 808, kSummaryHeight),
                                    QStringLiteral("ADOQuery48"));

    QPushButton* keep = Controls::button(this, QStringLiteral("Button12276"), tr("Save to notebook"),
                                         QRect(kLeft, 273, 120, 24));
    connect(keep, &QPushButton::clicked, this, &FantasyTeamsPage::Button12276Click);
    notebook_ = new QListWidget(this);
    notebook_->setObjectName(QStringLiteral("ListBox8"));
    // The notebook starts after the 120-pixel button plus a 4-pixel gap and is narrowed by the
    // same 124, so its right edge matches the full-width grids.
    notebook_->setGeometry(kLeft + 124, 273, kWidth - 124, 58);
    notebook_->setToolTip(tr("Double click removes a line"));
    connect(notebook_, &QListWidget::itemDoubleClicked, this, &FantasyTeamsPage::ListBox8DblClick);

    games_ = GridView::create(this, QStringLiteral("DBGridEh6"), style, QRect(kLeft, 334, kWidth, 185),
                              QStringLiteral("ADOQuery47"));
    DetailOpeners::openBoxScores(host_, games_);
    projecting_ = FantasyTeamRating::projectingPanel(this, QStringLiteral("PRCB"), QStringLiteral("PRDEdit"),
                                                     QPoint(kLeft, 526));
    // The roster's grid takes the room of a larger window; what lies under it moves down.
    Anchors::set(rated_, Anchors::kFill);
    // Only the roster grid grows with the window; the widgets below it are moved down rather than
    // resized.
    Anchors::set({summaryGrid_, keep}, Anchors::kBottom);
    Anchors::set({notebook_, games_}, Anchors::kWideBottom);
}

void FantasyTeamsPage::Button1120Click()
{
    host_.runCommand([this] {
        const QString caption = store_->teamCaption();
        // The roster lines, the projecting choice and the two grid/slot pairs go to rate; an empty
        // result means nothing was rated.
        auto summary = FantasyTeamRating::rate(host_, *panel_, store_->roster()->lines(), projecting_->isChecked(),
                                               {rated_, kSlot, summaryGrid_, kSummarySlot}, caption);
        // A failed rating leaves the previous summary and its caption in place for the notebook.
        if (!summary) return;
        summary_ = std::move(summary);
        // The caption is read before rating, so the notebook names the team the summary was
        // computed for, even if the store panel changes later.
        summaryCaption_ = caption;
    });
}

void FantasyTeamsPage::DBGridEh5CellClick()
{
    host_.runCommand([this] { FantasyResultGrids::showGames(host_, rated_, games_, kGamesSlot, {70, 95, 81, 81}); });
}

void FantasyTeamsPage::Button12276Click()
{
    // Until a rating succeeds there is no summary, and the button adds nothing.
    if (!summary_) return;
    notebook_->addItem(FantasyNotebook::line(summaryCaption_, *summary_));
}

void FantasyTeamsPage::ListBox8DblClick()
{
    QListWidgetItem* line = notebook_->currentItem();
    // takeItem removes the row and returns ownership of the item, so it has to be deleted here.
    if (line) delete notebook_->takeItem(notebook_->row(line));
}

} // namespace zorvex
