#include "app/DetailOpeners.h"

#include "app/DetailOpener.h"
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "grid/ResultSetModel.h"

#include <QTableView>

namespace zorvex {

namespace {

void open(Shell& shell, const QTableView* grid, const QString& field, int kind)
{
    const auto key = DetailOpeners::currentValue(grid, field);
    if (!key) return;
    shell.runCommand([&shell, kind, key] { shell.details().openDetail(kind, *key); });
}

} // namespace

std::optional<qint64> DetailOpeners::currentValue(const QTableView* grid, const QString& field)
{
    const auto* model = grid ? qobject_cast<const ResultSetModel*>(grid->model()) : nullptr;
    if (!model || !model->resultSet()) return std::nullopt;
    const ResultSet& rows = *model->resultSet();
    const int index = rows.fieldIndex(field);
    if (index < 0 || rows.isEmpty()) return std::nullopt;
    int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : rows.position();
    if (row < 0 || row >= rows.rowCount()) return std::nullopt;
    return rows.value(row, index).toInt();
}

void DetailOpeners::DBGrid1DblClick(Shell& shell, const QTableView* grid)
{
    open(shell, grid, QStringLiteral("PAdr"), DetailOpener::kProfile);
}

void DetailOpeners::DBGridEh20DblClick(Shell& shell, const QTableView* grid)
{
    open(shell, grid, QStringLiteral("Gkey"), DetailOpener::kBoxScore);
}

void DetailOpeners::openProfiles(Shell& shell, QTableView* grid)
{
    QObject::connect(grid, &QAbstractItemView::doubleClicked, grid,
                     [&shell, grid] { DetailOpeners::DBGrid1DblClick(shell, grid); });
}

void DetailOpeners::openBoxScores(Shell& shell, QTableView* grid)
{
    QObject::connect(grid, &QAbstractItemView::doubleClicked, grid,
                     [&shell, grid] { DetailOpeners::DBGridEh20DblClick(shell, grid); });
}

} // namespace zorvex
