#pragma once

#include <QObject>

class QTableView;

namespace zorvex {

// "Copy" (the selected rows as tab-separated text) and "Save as CSV..." (the whole grid as
// shown) on a grid's context menu.
class GridContextMenu : public QObject {
    Q_OBJECT
public:
    // Installs the menu on the grid; the object lives as long as the grid.
    static void install(QTableView* grid);

    // The selected rows (shown order) as tab-separated text, titles first.
    static QString selectedRowsText(const QTableView* grid);
    // Writes the grid to a UTF-8 CSV file; false, and a message naming the file and the reason,
    // when the file cannot be written.
    static bool saveCsv(const QTableView* grid, const QString& file, QString& error);

private:
    explicit GridContextMenu(QTableView* grid);
    void showMenu(const QPoint& position);

    QTableView* grid_;
};

} // namespace zorvex
