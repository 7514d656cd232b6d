#pragma once

#include "charts/PannedChartView.h"

#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

namespace zorvex {

class ChartMarks;
struct TeamChartSeries;

// A game-to-game line chart: the values LS1 with a mark (label and value) at every point, the
// zero line LS2, the bottom axis fixed on twelve games and panned sideways by dragging; the left
// axis follows the games in view.
class LineChartView : public PannedChartView {
    Q_OBJECT
public:
    static inline const QColor kValueColour = QColor(64, 0, 128);

    explicit LineChartView(QWidget* parent = nullptr);

    void draw(const TeamChartSeries& series);

    QLineSeries* values() const { return values_; }
    QLineSeries* zeroLine() const { return zeroLine_; }
    QValueAxis* bottomAxis() const { return bottom_; }
    // The mark texts in point order.
    QStringList labels() const;
    const ChartMarks& marks() const { return *marks_; }

private:
    // The left axis fitted to the points in view, with a little room above and below.
    void fitValueAxis();

    QList<QPointF> fitted_;  // the values and, when drawn, the zero line
    bool withZero_ = false;
    QLineSeries* values_;
    QLineSeries* zeroLine_;
    QValueAxis* bottom_;
    QValueAxis* left_;
    ChartMarks* marks_;
};

} // namespace zorvex
