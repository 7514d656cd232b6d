/*
 * Shows game listings in the results grid and keeps a marked team for the cell painting. show
 * clears the grid, queries the listing through the league session when a season team table is set,
 * sizes and titles the columns, and moves to the last row. first and last move both the view's
 * current cell and the result set's cursor.
 */
#include "games/ResultsView.h"

#include "app/Anchors.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "marks/GameMarks.h"
#include "games/GamesGrid.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "app/DetailOpeners.h"

#include <QLabel>
#include <QTableView>

namespace zorvex {

ResultsView::ResultsView(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("ResultsView"));
    GamesGrid::label(this, QStringLiteral("sLabel72"), tr("Результаты матчей:"), 2, 0, 170, true);
    QLabel* hint =
        GamesGrid::label(this, QStringLiteral("sLabel73"), tr("*Double click to get BoxScore!"), 170, 0, 204);
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Anchors::set(hint, Anchors::kRight);
    grid_ = GridView::create(this, QStringLiteral("DBGridEh20"), GamesGrid::style(), {}, QStringLiteral("DataSource24"));
    model_ = GridView::model(grid_);
    grid_->setGeometry(0, 20, 376, 346);
    // The rule reads markedTeam_ at paint time, so setMarkedTeam only needs a repaint.
    model_->setCellRule([this](const ResultSet& rows, int row, int column) {
        return GameMarks::resultsCell(rows, row, column, markedTeam_);
    });
    DetailOpeners::openBoxScores(host_, grid_);
}

const ResultSet& ResultsView::show(const GameResultsModel::Listing& listing)
{
    model_->setResultSet(std::make_shared<ResultSet>());
    // Without a season team table nothing is queried and the grid stays empty, but the columns are
    // still sized.
    if (!host_.context().SeasonTeamTable.isEmpty()) {
        auto rows = std::make_shared<ResultSet>();
        if (host_.runOnLeague([&](LeagueSession& league) { *rows = GameResultsModel(league.database().read()).rows(listing); }))
            model_->setResultSet(rows);
    }
    // Columns 0, 1 and 7 get width 0, which hides them.
    const int widths[] = {0, 0, 64, 95, 95, 38, 38, 0};
    for (int c = 0; c < 8; ++c) GridView::setColumnWidth(grid_, c, widths[c]);
    host_.grids().Magic(grid_, kSlot, {.scrollBarGap = true, .titleHeight = 22, .columnSpec = kColumnSpec, .sortTitle = {}});
    last();
    return *model_->resultSet();
}

void ResultsView::setMarkedTeam(const QString& team)
{
    markedTeam_ = team;
    grid_->viewport()->update();
}

void ResultsView::first() { moveTo(0); }

void ResultsView::last()
{
    if (model_->rowCount() > 0) moveTo(model_->rowCount() - 1);
}

void ResultsView::moveTo(int row)
{
    if (row < 0 || row >= model_->rowCount()) return;
    // Column 2, the date, is the first visible column.
    const QModelIndex index = model_->index(row, 2);
    grid_->setCurrentIndex(index);
    grid_->scrollTo(index);
    // Keeps the set's own row in step with the view.
    if (model_->resultSet()) model_->resultSet()->moveTo(row);
}

void ResultsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    grid_->resize(width(), height() - grid_->y());
}

} // namespace zorvex
