#include "lines/TeamGameStatsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "league/HomeAway.h"
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "grid/GridView.h"
#include "lines/LineControls.h"
#include "league/LineQueries.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace zorvex {

namespace {

const QStringList kLegend{
    QStringLiteral("FG(oFG) - процент с игры(соперника) | TG(oTG) - процент 3-х очковых(соперника) | FT(oFT) - "
                   "процент штрафных(соперника) "),
    QStringLiteral("TR(oTR) - подборы(соперника) | AT(oAT) - передачи(соперника) | TO(oTO) - потери(соперника) "),
    QStringLiteral("ST(oST) - перехваты(соперника) | BL(oBL) - блоки(соперника) | Pf(oPf) - фолы(соперника) | "
                   "Pts(oPT) - набранные очки(соперника)"),
};
const QString kShade = QStringLiteral("$EBECF1");

} // namespace

TeamGameStatsPage::TeamGameStatsPage(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("sTabSheet9"));
    view_ = Controls::button(this, QStringLiteral("Button11"), QStringLiteral("Просмотр"), QRect(4, 4, 150, 26));
    view_->setEnabled(false);
    connect(view_, &QPushButton::clicked, this, &TeamGameStatsPage::Button11Click);
    where_ = LineControls::fixedChooser(shell_, this, QStringLiteral("ComboBoxEx5"),
                                        QStringLiteral("1) Дома / На выезде :"), 4, 36, 150);

    Controls::label(this, QStringLiteral("TeamGameStatsCaption"), QStringLiteral("Статистика команд :"), QRect(160, 4, 300, 18),
                    true);
    QLabel* note = Controls::label(this, QStringLiteral("TeamGameStatsNote"), QStringLiteral("*Double click to get Roster!"), QRect(700, 4, 300, 18));
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_ = GridView::create(this, QStringLiteral("DBGridEh2"), LineControls::gridStyle(), QRect(160, 24, 840, 520),
                             QStringLiteral("DataSource28"));
    // The grid takes the room of a larger window; the legend moves down under it.
    Anchors::set(note, Anchors::kRight);
    Anchors::set(grid_, Anchors::kFill);
    Anchors::set(LineControls::legend(this, QStringLiteral("TeamGameStatsLegend"), kLegend, 160, 550, 840), Anchors::kBottom);

    // The season reload makes the view available.
    shell_.reloadChain().add(ReloadStage::AnalyticsButtons, QStringLiteral("team statistics button"),
                             [this] { view_->setEnabled(true); });
}

void TeamGameStatsPage::Button11Click()
{
    shell_.runCommand([this] { show(); });
}

void TeamGameStatsPage::show()
{
    GridView::show(grid_, ResultSet());
    if (shell_.context().SeasonTeamTable.isEmpty()) return;
    ResultSet rows = shell_.session().database().read().query(
        teamAverages(shell_.context(), HomeAway(where_->currentIndex())));
    for (int c = 1; c <= 22; ++c) rows.setDisplayFormat(c, QStringLiteral("#0.0"));
    for (const int c : {9, 10, 15, 16, 17, 18}) rows.setColorMarker(c, kShade);
    GridView::show(grid_, std::move(rows));
    GridView::setColumnWidth(grid_, 0, 95);
    for (int c = 1; c <= 22; ++c) GridView::setColumnWidth(grid_, c, 31);
    for (int c = 15; c <= 18; ++c) GridView::setColumnWidth(grid_, c, 29);
    for (const int c : {21, 22}) GridView::setColumnWidth(grid_, c, 35);
    shell_.grids().Magic(grid_, kSlot, {.titleHeight = 22, .columnSpec = kColumnSpec, .sortTitle = QStringLiteral("PT")});
}

} // namespace zorvex
