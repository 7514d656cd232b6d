/*
 * Exposes a shared ResultSet as a flat Qt table model and keeps each column's alignment, colour
 * and sort mark beside it in columns_, one entry per field. setResultSet replaces the rows and
 * resets columns_; sortBy and refresh wrap in-place changes to the rows in a model reset; the
 * column setters announce only their column and role. data answers each role from the rows, the
 * column state and the optional cell rule.
 */
#include "grid/ResultSetModel.h"

#include "data/ResultSet.h"
#include "grid/GridColors.h"

#include <QFont>

namespace zorvex {

ResultSetModel::ResultSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultSetModel::setResultSet(std::shared_ptr<ResultSet> rows)
{
    // rows_ changes between begin and endResetModel so views let go of their indexes before the
    // old rows go.
    beginResetModel();
    rows_ = std::move(rows);
    // Every column back to left, an invalid colour (the marker's paint) and no mark; with no rows
    // columns_ is empty and every column setter ignores its call.
    columns_.assign(size_t(rows_ ? rows_->fieldCount() : 0), Column{});
    endResetModel();
}

void ResultSetModel::sortBy(const QString& sortText)
{
    if (!rows_) return;
    beginResetModel();
    rows_->sort(sortText);
    endResetModel();
}

void ResultSetModel::refresh()
{
    beginResetModel();
    // Only the count is matched: kept columns keep their state, new ones at the end take the
    // defaults, surplus ones are dropped.
    if (rows_ && int(columns_.size()) != rows_->fieldCount()) columns_.resize(size_t(rows_->fieldCount()));
    endResetModel();
}

QString ResultSetModel::fieldName(int column) const { return rows_ ? rows_->fieldName(column) : QString(); }

void ResultSetModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (!validColumn(column)) return;
    columns_[size_t(column)].alignment = alignment;
    columnChanged(column, Qt::TextAlignmentRole);
}

Qt::Alignment ResultSetModel::columnAlignment(int column) const
{
    return validColumn(column) ? columns_[size_t(column)].alignment : Qt::Alignment(Qt::AlignLeft);
}

void ResultSetModel::setColumnColor(int column, const QColor& color)
{
    if (!validColumn(column)) return;
    columns_[size_t(column)].color = color;
    columnChanged(column, Qt::BackgroundRole);
}

QColor ResultSetModel::columnColor(int column) const
{
    // An invalid explicit colour counts as none, so setColumnColor with QColor() returns the
    // column to its marker's paint.
    if (validColumn(column) && columns_[size_t(column)].color.isValid()) return columns_[size_t(column)].color;
    return markerColor(column);
}

QColor ResultSetModel::markerColor(int column) const
{
    return GridColors::columnColor(rows_ ? rows_->colorMarker(column) : QString());
}

void ResultSetModel::setSortMark(int column, SortMark mark)
{
    // No dataChanged: data serves no role for the mark, and readers ask sortMark.
    if (validColumn(column)) columns_[size_t(column)].mark = mark;
}

SortMark ResultSetModel::sortMark(int column) const
{
    return validColumn(column) ? columns_[size_t(column)].mark : SortMark::None;
}

void ResultSetModel::setCellRule(CellRule rule)
{
    rule_ = std::move(rule);
    // A new rule can change any cell, so the whole table is announced; an empty model has no index
    // to announce.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ResultSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !rows_ ? 0 : rows_->rowCount();
}

int ResultSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !rows_ ? 0 : rows_->fieldCount();
}

QVariant ResultSetModel::data(const QModelIndex& index, int role) const
{
    if (!rows_ || !index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return rows_->displayText(row, column);
    case ValueRole:
        return rows_->value(row, column).toVariant();
    case Qt::TextAlignmentRole:
        // Vertical centring is always added to the column's horizontal alignment.
        return QVariant::fromValue(columnAlignment(column) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (rule_) {
            // The rule is called once per role per cell; a rule that leaves the background unset
            // keeps the column's colour.
            if (const auto bg = rule_(*rows_, row, column).background) return *bg;
        }
        return columnColor(column);
    case Qt::ForegroundRole:
        if (rule_) {
            if (const auto fg = rule_(*rows_, row, column).foreground) return *fg;
        }
        // No foreground lets the view use its palette's text colour.
        return {};
    case Qt::FontRole:
        if (rule_) {
            if (const auto bold = rule_(*rows_, row, column).bold) {
                QFont font; // only the weight is set, so the grid's own font fills in the rest
                font.setBold(*bold);
                return font;
            }
        }
        return {};
    default:
        return {};
    }
}

QVariant ResultSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_UNUSED(section);
    Q_UNUSED(orientation);
    Q_UNUSED(role);
    // Every section, orientation and role gives an empty value, so the grid's header shows no
    // text.
    return {};
}

Qt::ItemFlags ResultSetModel::flags(const QModelIndex& index) const
{
    // Cells are selectable but not editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ResultSetModel::columnChanged(int column, int role)
{
    // Announces only the given column for the given role, and nothing when there are no rows.
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column), {role});
}

} // namespace zorvex
