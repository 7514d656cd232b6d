#pragma once

#include <QHeaderView>

namespace zorvex {

// The row-indicator column of a grid: every section flat in the grid's fixed colour (the
// palette's button colour), the current row marked with a small black arrow.
class IndicatorHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit IndicatorHeader(QWidget* parent = nullptr);

    void setSelectionModel(QItemSelectionModel* selectionModel) override;
    // The row the arrow marks, -1 for none.
    int currentRow() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace zorvex
