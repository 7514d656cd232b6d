#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableView;

namespace zorvex {

// A grid as the user sees it: the visible titles and, per row in the shown order, the
// cells' display texts; hidden columns are left out.
struct GridSnapshot {
    QStringList titles;
    QList<int> columns;          // model columns of the visible titles
    QList<QStringList> rows;

    // Every row, or only the given rows (shown order).
    static GridSnapshot of(const QTableView* grid);
    static GridSnapshot of(const QTableView* grid, const QList<int>& rowNumbers);
    // The title of a column: its title button's caption, else its field name.
    static QString columnTitle(const QTableView* grid, int column);
    static bool isColumnShown(const QTableView* grid, int column);

    // Tab-separated lines, titles first.
    QString toTsv(bool withTitles = true) const;
    // Comma-separated values (RFC 4180 quoting), titles first, lines ended by CRLF.
    QString toCsv() const;
};

} // namespace zorvex
