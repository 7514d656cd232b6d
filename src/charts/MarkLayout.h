#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace zorvex {

// How a game-to-game chart fits its view. Where the boxed texts of a chart's points go: each box as close to its point as it can be
// (above it first, then below, then further up or down), inside the bounds (the plot area) and
// clear of the boxes placed before it. Points are placed in the order given; only when no place
// is free does a box take the one where it covers least of the others.
class MarkLayout {
public:
    struct Anchor {
        QPointF point;  // the point in the chart's coordinates (pixels)
        QSizeF size;    // the box
    };
    static constexpr qreal kGap = 6;  // between a point and the near edge of its box

    static QList<QRectF> place(const QList<Anchor>& anchors, const QRectF& bounds);

    // The value range of the points whose x lies in [fromX, toX], widened by a margin of a tenth
    // of the span on each side (at least 1), with zero inside when includeZero. An empty view
    // gives 0..1 (or the zero line's neighbourhood).
    struct Range {
        double low = 0;
        double high = 1;
        bool operator==(const Range&) const = default;
    };
    static Range valueRange(const QList<QPointF>& points, double fromX, double toX, bool includeZero);
    // A round step (1, 2 or 5 times a power of ten) that cuts span into about five parts.
    static double tickStep(double span);
};

} // namespace zorvex
