#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zorvex {
class ResultSetModel;
}

// Reading what the grids and labels of a started window show, for the widget tests.
namespace zorvex::testviews {

// The model of the grid named name below parent; nullptr when there is none.
ResultSetModel* gridModel(const QWidget* parent, const QString& name);
// The text a cell shows.
QString shownText(const ResultSetModel* model, int row, int column);
// The texts a column shows, top to bottom.
QStringList shownColumn(const ResultSetModel* model, int column);
// The display texts of a field of the model's rows, by the field's name.
QStringList fieldTexts(const ResultSetModel* model, const QString& field);
// The text of the label named name below parent; "<no NAME>" when there is none.
QString labelText(const QWidget* parent, const QString& name);

} // namespace zorvex::testviews
