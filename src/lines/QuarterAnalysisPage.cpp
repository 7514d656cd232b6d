/*
 * Builds the quarter-analysis page: a view button, fixed choosers for home/away, segment and chart
 * type, the grid and its legend. A click runs show() through the host's command runner. show()
 * clears the grid and stops early when the context has no season team table. Otherwise it reads
 * the averages through LineStatsModel on the league's read connection, then sizes the columns and
 * hands the grid to the grid presenter. presentation() derives the column spec, sort column and
 * last averaged column from the same two choosers, so the widths and the presenter agree with the
 * rows read.
 */
#include "lines/QuarterAnalysisPage.h"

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
        QuarterAnalysisPage::tr("Q1 (Q2,Q3,Q4) - заброшено в 1 (2,3,4) четверти | oQ1 (oQ2,oQ3,oQ4) - пропущено ... | Df1 (Df2, "
                                "Df3, Df4) - разница в 1 (2,3,4) четверти | Tt1 (Tt2, Tt3, Tt4) - тотал ..."),
        QuarterAnalysisPage::tr("LDf1 (LDf2, LDf3, LDf4) - разница в 1 (2,3,4) четверти МИНУС ЛИНИЯ | LTt1 (LTt2, LTt3, LTt4) - "
                                "тотал 1 (2,3,4) четверти МИНУС ЛИНИЯ"),
        QuarterAnalysisPage::tr("Fl, oFl - заброшено/пропущено за матч, DfF - разница в матче, TtF - тотал матча, LDfF - разница "
                                "в матче МИНУС ЛИНИЯ, LTtF - тотал матча МИНУС ЛИНИЯ"),
    };
}

} // namespace

// Four variants. halves switches the Q1..Q4 columns for H1/H2 and asks quarterLastColumn(true).
// relative switches the Df/Tt columns for LDf/LTt and the sort column from TtF to LTtF. For
// example, halves true and relative false gives the "Team!H1!…!TtF!" spec sorted on TtF.
QuarterAnalysisPage::Presentation QuarterAnalysisPage::presentation(bool halves, bool relative)
{
    if (!halves && !relative)
        return {QStringLiteral("Team<<<!Q1!oQ1!Df1!Tt1!Q2!oQ2!Df2!Tt2!Q3!oQ3!Df3!Tt3!Q4!oQ4!Df4!Tt4!Fl!oFl!DfF!TtF!"),
                QStringLiteral("TtF"), LineStatsModel::quarterLastColumn(false)};
    if (!halves)
        return {QStringLiteral(
                    "Team<<<!Q1!oQ1!LDf1!LTt1!Q2!oQ2!LDf2!LTt2!Q3!oQ3!LDf3!LTt3!Q4!oQ4!LDf4!LTt4!Fl!oFl!LDfF!LTtF!"),
                QStringLiteral("LTtF"), LineStatsModel::quarterLastColumn(false)};
    if (!relative)
        return {QStringLiteral("Team!H1!oH1!Df1!Tt1!H2!oH2!Df2!Tt2!Fl!oFl!DfF!TtF!"), QStringLiteral("TtF"),
                LineStatsModel::quarterLastColumn(true)};
    return {QStringLiteral("Team!H1!oH1!LDf1!LTt1!H2!oH2!LDf2!LTt2!Fl!oFl!LDfF!LTtF!"), QStringLiteral("LTtF"),
            LineStatsModel::quarterLastColumn(true)};
}

QuarterAnalysisPage::QuarterAnalysisPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("sTabSheet8"));
    auto* view = Controls::button(this, QStringLiteral("sButton5"), tr("Просмотр"), QRect(4, 4, 150, 26));
    connect(view, &QPushButton::clicked, this, &QuarterAnalysisPage::sButton5Click);
    where_ = LineControls::fixedChooser(host_, this, QStringLiteral("sComboBox4"),
                                        tr("1) Дома / На выезде :"), 4, 36, 150);
    segments_ = LineControls::fixedChooser(host_, this, QStringLiteral("sComboBox6"),
                                           tr("1) Отрезок матча :"), 4, 80, 150);
    type_ = LineControls::fixedChooser(host_, this, QStringLiteral("sComboBox7"), tr("2) Тип графика :"),
                                       4, 124, 150);

    Controls::label(this, QStringLiteral("QuarterAnalysisCaption"), tr("Статистика команд :"), QRect(160, 4, 300, 18),
                    true);
    QLabel* note = Controls::label(this, QStringLiteral("QuarterAnalysisNote"), tr("*Double click get Roster!"), QRect(700, 4, 300, 18));
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The grid starts at 840 by 520 and is anchored to fill, so it grows with the page while the
    // note keeps to the right edge.
    grid_ = GridView::create(this, QStringLiteral("DBGridEh14"), LineControls::gridStyle(), QRect(160, 24, 840, 520),
                             QStringLiteral("DataSource70"));
    // The grid takes the room of a larger window; the legend moves down under it.
    Anchors::set(note, Anchors::kRight);
    Anchors::set(grid_, Anchors::kFill);
    Anchors::set(LineControls::legend(this, QStringLiteral("QuarterAnalysisLegend"), legend(), 4, 550, 1000), Anchors::kBottom);
}

void QuarterAnalysisPage::sButton5Click()
{
    host_.runCommand([this] { show(); });
}

void QuarterAnalysisPage::show()
{
    // Clearing first means a season without a team table leaves an empty grid rather than the
    // previous variant's rows.
    GridView::show(grid_, ResultSet());
    if (host_.context().SeasonTeamTable.isEmpty()) return;
    // Index 1 of the segment chooser means halves and index 1 of the type chooser means against
    // the line; every other index gives quarters or plain figures.
    const bool halves = segments_->currentIndex() == 1;
    const bool relative = type_->currentIndex() == 1;
    const Presentation p = presentation(halves, relative);
    ResultSet rows;
    // The lambda captures rows by reference, so rows keeps whatever the read left in it.
    host_.runOnLeague([&](LeagueSession& league) {
        rows = LineStatsModel(league.database().read(), host_.context())
                   .quarterAnalysis(halves, relative, HomeAway(where_->currentIndex()));
    });
    GridView::show(grid_, std::move(rows));
    // The team column gets 98 px and each averaged column 1 to lastColumn gets 34 px. Any columns
    // after lastColumn keep their own width.
    GridView::setColumnWidth(grid_, 0, 98);
    for (int c = 1; c <= p.lastColumn; ++c) GridView::setColumnWidth(grid_, c, 34);
    // kSlot identifies this grid to the presenter, along with the variant's column spec and sort
    // title.
    host_.grids().Magic(grid_, kSlot, {.titleHeight = 22, .columnSpec = p.columnSpec, .sortTitle = p.sortTitle});
}

} // namespace zorvex
