#pragma once

#include "grid/CellStyle.h"
#include "grid/SortMark.h"

#include <QAbstractTableModel>
#include <QColor>
#include <memory>
#include <vector>

namespace zorvex {

class ResultSet;

// A grid's view of a result set held in memory. Texts come from ResultSet::displayText; each
// column carries its alignment, its paint (the colour marker of its field unless the presenter
// painted it otherwise) and its sort mark; a view may add a rule for single cells. Painting
// never touches the database. The grid's own header shows no texts: the title strip covers it.
class ResultSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The typed value of a cell, as QVariant.
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit ResultSetModel(QObject* parent = nullptr);

    // A new result set: the model resets and every column goes back to left alignment,
    // its marker's paint and no sort mark.
    void setResultSet(std::shared_ptr<ResultSet> rows);
    const std::shared_ptr<ResultSet>& resultSet() const { return rows_; }
    // Client-side sort of the result set ("PTS DESC"); columns keep their state.
    void sortBy(const QString& sortText);
    // Tells the grid that the rows changed in place (display formats, markers).
    void refresh();

    QString fieldName(int column) const;

    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;
    // An explicit paint for a column; an invalid colour returns it to its marker's paint.
    void setColumnColor(int column, const QColor& color);
    // The colour the column is painted in now.
    QColor columnColor(int column) const;
    // The paint of the column's colour marker: marker colour, else white.
    QColor markerColor(int column) const;
    void setSortMark(int column, SortMark mark);
    SortMark sortMark(int column) const;

    void setCellRule(CellRule rule);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Column {
        Qt::Alignment alignment = Qt::AlignLeft;
        QColor color;               // invalid: the marker's paint
        SortMark mark = SortMark::None;
    };
    bool validColumn(int column) const { return column >= 0 && column < int(columns_.size()); }
    void columnChanged(int column, int role);

    std::shared_ptr<ResultSet> rows_;
    std::vector<Column> columns_;
    CellRule rule_;
};

} // namespace zorvex
