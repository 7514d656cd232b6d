/*
 * Reads an integer key from the current row of a grid backed by a ResultSetModel and asks the
 * host's detail opener for a profile or box score window. The connect helpers wire a grid's double
 * click to that path, and each opening is wrapped in host.runCommand.
 */
#include "app/DetailOpeners.h"

#include "app/DetailOpener.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/ResultSetModel.h"

#include <QTableView>

namespace zorvex {

namespace {

void open(ViewHost& host, const QTableView* grid, const QString& field, int kind)
{
    const auto key = DetailOpeners::currentValue(grid, field);
    if (!key) return;
    host.runCommand([&host, kind, key] { host.details().openDetail(kind, *key); });
}

} // namespace

std::optional<qint64> DetailOpeners::currentValue(const QTableView* grid, const QString& field)
{
    const auto* model = grid ? qobject_cast<const ResultSetModel*>(grid->model()) : nullptr;
    if (!model || !model->resultSet()) return std::nullopt;
    const ResultSet& rows = *model->resultSet();
    const int index = rows.fieldIndex(field);
    if (index < 0 || rows.isEmpty()) return std::nullopt;
    // With no current index, the result set's own position stands in for the row.
    int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : rows.position();
    if (row < 0 || row >= rows.rowCount()) return std::nullopt;
    // A value that does not convert gives 0, as QVariant::toInt does.
    return rows.value(row, index).toInt();
}

void DetailOpeners::DBGrid1DblClick(ViewHost& host, const QTableView* grid)
{
    open(host, grid, QStringLiteral("PAdr"), DetailOpener::kProfile);
}

void DetailOpeners::DBGridEh20DblClick(ViewHost& host, const QTableView* grid)
{
    open(host, grid, QStringLiteral("Gkey"), DetailOpener::kBoxScore);
}

void DetailOpeners::openProfiles(ViewHost& host, QTableView* grid)
{
    // The grid is the connection's context, so the connection ends with the grid; host is captured
    // by reference and must outlive it.
    QObject::connect(grid, &QAbstractItemView::doubleClicked, grid,
                     [&host, grid] { DetailOpeners::DBGrid1DblClick(host, grid); });
}

void DetailOpeners::openBoxScores(ViewHost& host, QTableView* grid)
{
    QObject::connect(grid, &QAbstractItemView::doubleClicked, grid,
                     [&host, grid] { DetailOpeners::DBGridEh20DblClick(host, grid); });
}

} // namespace zorvex
