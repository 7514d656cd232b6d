/*
 * Builds the team game statistics page: a view button, a home/away chooser and a grid with its
 * caption, note and legend. The button starts disabled and is enabled only by the step the
 * constructor adds to the host's reload chain at the AnalyticsButtons stage. A click runs show()
 * through the host's command runner. show() clears the grid and stops when the context has no
 * season team table. Otherwise it reads every team's averages for the chosen home/away side
 * through LineStatsModel. It then sets the column widths and passes kColumnSpec, sorted on PT, to
 * the grid presenter.
 */
#include "lines/TeamGameStatsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "league/HomeAway.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/GridView.h"
#include "lines/LineControls.h"
#include "models/LineStatsModel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace zorvex {

namespace {

// The lines of text placed under the grid, one string per line of the legend.
QStringList legend()
{
    return QStringList{
        TeamGameStatsPage::tr("FG(oFG) - процент с игры(соперника) | TG(oTG) - процент 3-х очковых(соперника) | FT(oFT) - "
                              "процент штрафных(соперника) "),
        TeamGameStatsPage::tr("TR(oTR) - подборы(соперника) | AT(oAT) - передачи(соперника) | TO(oTO) - потери(соперника) "),
        TeamGameStatsPage::tr("ST(oST) - перехваты(соперника) | BL(oBL) - блоки(соперника) | Pf(oPf) - фолы(соперника) | "
                              "Pts(oPT) - набранные очки(соперника)"),
    };
}

} // namespace

TeamGameStatsPage::TeamGameStatsPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("sTabSheet9"));
    view_ = Controls::button(this, QStringLiteral("Button11"), tr("Просмотр"), QRect(4, 4, 150, 26));
    // The button stays disabled until the reload chain's step enables it.
    view_->setEnabled(false);
    connect(view_, &QPushButton::clicked, this, &TeamGameStatsPage::Button11Click);
    where_ = LineControls::fixedChooser(host_, this, QStringLiteral("ComboBoxEx5"),
                                        tr("1) Дома / На выезде :"), 4, 36, 150);

    Controls::label(this, QStringLiteral("TeamGameStatsCaption"), tr("Статистика команд :"), QRect(160, 4, 300, 18),
                    true);
    QLabel* note = Controls::label(this, QStringLiteral("TeamGameStatsNote"), tr("*Double click to get Roster!"), QRect(700, 4, 300, 18));
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_ = GridView::create(this, QStringLiteral("DBGridEh2"), LineControls::gridStyle(), QRect(160, 24, 840, 520),
                             QStringLiteral("DataSource28"));
    // The grid takes the room of a larger window; the legend moves down under it.
    Anchors::set(note, Anchors::kRight);
    Anchors::set(grid_, Anchors::kFill);
    Anchors::set(LineControls::legend(this, QStringLiteral("TeamGameStatsLegend"), legend(), 160, 550, 840), Anchors::kBottom);

    // The season reload makes the view available.
    host_.reloadChain().add(ReloadStage::AnalyticsButtons, QStringLiteral("team statistics button"),
                             [this] { view_->setEnabled(true); });
}

void TeamGameStatsPage::Button11Click()
{
    host_.runCommand([this] { show(); });
}

void TeamGameStatsPage::show()
{
    // Clearing first means a season without a team table leaves an empty grid rather than stale
    // rows.
    GridView::show(grid_, ResultSet());
    if (host_.context().SeasonTeamTable.isEmpty()) return;
    ResultSet rows;
    host_.runOnLeague([&](LeagueSession& league) {
        // The chooser's index is turned straight into a HomeAway value.
        rows = LineStatsModel(league.database().read(), host_.context()).teamAverages(HomeAway(where_->currentIndex()));
    });
    GridView::show(grid_, std::move(rows));
    // The width steps run in this order on purpose. Columns 1 to 22 first get 31 px, then 15 to 18
    // are narrowed to 29 px and 21 and 22 are widened to 35 px. A later step overrides an earlier
    // one, so column 16, for example, ends at 29 px; reordering the loops would change the widths.
    GridView::setColumnWidth(grid_, 0, 95);
    for (int c = 1; c <= 22; ++c) GridView::setColumnWidth(grid_, c, 31);
    for (int c = 15; c <= 18; ++c) GridView::setColumnWidth(grid_, c, 29);
    for (const int c : {21, 22}) GridView::setColumnWidth(grid_, c, 35);
    // The grid sorts on the PT title, which must match a title in kColumnSpec.
    host_.grids().Magic(grid_, kSlot, {.titleHeight = 22, .columnSpec = kColumnSpec, .sortTitle = QStringLiteral("PT")});
}

} // namespace zorvex
