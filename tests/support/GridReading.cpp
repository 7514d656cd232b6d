/*
 * Reads what a window's grids and labels show for widget tests. Each widget is found by object
 * name anywhere below a parent, and texts come either from the model's cells or from the result
 * set behind it.
 */
#include "support/GridReading.h"

#include "data/ResultSet.h"
#include "grid/ResultSetModel.h"

#include <QLabel>
#include <QTableView>

namespace zorvex::testviews {

ResultSetModel* gridModel(const QWidget* parent, const QString& name)
{
    const auto* grid = parent ? parent->findChild<QTableView*>(name) : nullptr;
    // Null when the parent is null, when no QTableView below it has that name, or when the grid's
    // model is not a ResultSetModel.
    return grid ? qobject_cast<ResultSetModel*>(grid->model()) : nullptr;
}

QString shownText(const ResultSetModel* model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

QStringList shownColumn(const ResultSetModel* model, int column)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r) texts << shownText(model, r, column);
    return texts;
}

QStringList fieldTexts(const ResultSetModel* model, const QString& field)
{
    QStringList values;
    const ResultSet& rows = *model->resultSet();
    const int f = rows.fieldIndex(field);
    // Reads the rows of the result set directly, bypassing the model's cells.
    for (int r = 0; r < rows.rowCount(); ++r) values << rows.displayText(r, f);
    return values;
}

QString labelText(const QWidget* parent, const QString& name)
{
    const auto* label = parent ? parent->findChild<QLabel*>(name) : nullptr;
    // A missing label yields a marker text instead of null, so a comparison fails with a readable
    // value.
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

} // namespace zorvex::testviews
