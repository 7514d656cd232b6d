/*
 * Adds a two-item context menu to a grid. install creates at most one menu object per grid, as the
 * grid's child; the object switches the grid to custom context menus and opens the menu where the
 * user clicked. Copy puts the selected rows on the clipboard as GridSnapshot tab-separated text;
 * Save writes the whole snapshot as CSV.
 */
#include "grid/GridContextMenu.h"

#include "grid/GridSnapshot.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QTableView>
#include <algorithm>

namespace zorvex {

GridContextMenu::GridContextMenu(QTableView* grid) : QObject(grid), grid_(grid)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, &GridContextMenu::showMenu);
}

void GridContextMenu::install(QTableView* grid)
{
    // Only direct children are checked, so a second install on the same grid adds nothing.
    if (!grid->findChild<GridContextMenu*>(QString(), Qt::FindDirectChildrenOnly)) new GridContextMenu(grid);
}

QString GridContextMenu::selectedRowsText(const QTableView* grid)
{
    QList<int> rows;
    if (grid->selectionModel())
        for (const QModelIndex& index : grid->selectionModel()->selectedRows()) rows << index.row();
    // With no selection, the current row alone is copied; with neither, only the titles line is.
    if (rows.isEmpty() && grid->currentIndex().isValid()) rows << grid->currentIndex().row();
    // Sorted so the rows follow the grid's order, not the order they were selected in.
    std::sort(rows.begin(), rows.end());
    return GridSnapshot::of(grid, rows).toTsv();
}

bool GridContextMenu::saveCsv(const QTableView* grid, const QString& file, QString& error)
{
    // QSaveFile writes aside and replaces the target only on commit, so a failed write leaves any
    // existing file as it was.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(GridSnapshot::of(grid).toCsv().toUtf8());
        if (out.commit()) return true;
    }
    error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(file), out.errorString());
    return false;
}

void GridContextMenu::showMenu(const QPoint& position)
{
    QMenu menu(grid_);
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    QAction* save = menu.addAction(QStringLiteral("Save as CSV..."));
    QAction* chosen = menu.exec(grid_->viewport()->mapToGlobal(position));
    if (chosen == copy) {
        QApplication::clipboard()->setText(selectedRowsText(grid_));
    } else if (chosen == save) {
        const QString file = QFileDialog::getSaveFileName(grid_, QStringLiteral("Save as CSV..."),
                                                          grid_->objectName() + QStringLiteral(".csv"),
                                                          QStringLiteral("CSV (*.csv)"));
        QString error;
        // An empty name means the dialog was cancelled; nothing is written.
        if (!file.isEmpty() && !saveCsv(grid_, file, error))
            QMessageBox::critical(grid_, QApplication::applicationName(), error);
    }
}

} // namespace zorvex
