/*
 * Captures a grid's visible content and renders it as tab- or comma-separated text. of keeps the
 * columns that are not hidden and are wider than zero. It titles each column from the title button
 * whose name ends in that column's index, else from the model's header, else from the field name,
 * then reads the DisplayRole text of every requested row. toTsv and toCsv only format what of
 * collected.
 */
#include "grid/GridSnapshot.h"

#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"

#include <QRegularExpression>
#include <QTableView>

namespace zorvex {

QString GridSnapshot::columnTitle(const QTableView* grid, int column)
{
    static const QRegularExpression buttonName(QStringLiteral("^Gt\\d+_(\\d+)$"));
    // The search is recursive, so buttons inside a title strip are found. The first button whose
    // name ends in the column wins; released strips have blank names and never match.
    for (const TitleButton* button : grid->findChildren<TitleButton*>()) {
        const auto match = buttonName.match(button->objectName());
        if (match.hasMatch() && match.captured(1).toInt() == column) return button->text();
    }
    return grid->model() ? grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
}

bool GridSnapshot::isColumnShown(const QTableView* grid, int column)
{
    // GridView::columnWidth removes the extra pixel that setColumnWidth adds, so a column set to
    // width 0 counts as not shown.
    return !grid->isColumnHidden(column) && GridView::columnWidth(grid, column) > 0;
}

GridSnapshot GridSnapshot::of(const QTableView* grid)
{
    QList<int> all;
    const int count = grid->model() ? grid->model()->rowCount() : 0;
    // Every model row, in the model's current order.
    for (int r = 0; r < count; ++r) all << r;
    return of(grid, all);
}

GridSnapshot GridSnapshot::of(const QTableView* grid, const QList<int>& rowNumbers)
{
    GridSnapshot snapshot;
    const QAbstractItemModel* model = grid->model();
    if (!model) return snapshot;
    const auto* rsModel = qobject_cast<const ResultSetModel*>(model);
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!isColumnShown(grid, c)) continue;
        QString title = columnTitle(grid, c);
        if (title.isEmpty() && rsModel) title = rsModel->fieldName(c);
        snapshot.titles << title;
        snapshot.columns << c;
    }
    // Row numbers are not checked; a row outside the model gives an invalid index, whose data
    // converts to empty texts.
    for (int r : rowNumbers) {
        QStringList cells;
        for (int c : snapshot.columns) cells << model->index(r, c).data(Qt::DisplayRole).toString();
        snapshot.rows << cells;
    }
    return snapshot;
}

QString GridSnapshot::toTsv(bool withTitles) const
{
    QStringList lines;
    if (withTitles) lines << titles.join(QLatin1Char('\t'));
    for (const QStringList& row : rows) lines << row.join(QLatin1Char('\t'));
    // The text always ends with a newline; with no titles and no rows, it is "\n" alone.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString GridSnapshot::toCsv() const
{
    auto field = [](const QString& text) {
        // Only fields holding a comma, a quote, CR or LF are quoted: a"b becomes "a""b", and plain
        // text stays bare.
        if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
            && !text.contains(QLatin1Char('\r')))
            return text;
        QString quoted = text;
        quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + quoted + QLatin1Char('"');
    };
    auto line = [&](const QStringList& cells) {
        QStringList out;
        for (const QString& c : cells) out << field(c);
        return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    // The titles line is written even when there are no rows.
    QString csv = line(titles);
    for (const QStringList& row : rows) csv += line(row);
    return csv;
}

} // namespace zorvex
