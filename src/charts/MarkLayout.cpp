/*
 * Geometry helpers for chart marks and axes that keep no state between calls. place puts boxes
 * near their anchor points greedily in the given order, each one avoiding the boxes placed before
 * it; valueRange and tickStep derive an axis range and a tick spacing from data.
 */
#include "charts/MarkLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvex {

namespace {

// The box moved inside the bounds (when it is larger than the bounds, its top left stays in).
QRectF inside(QRectF box, const QRectF& bounds)
{
    if (box.right() > bounds.right()) box.moveRight(bounds.right());
    if (box.left() < bounds.left()) box.moveLeft(bounds.left());
    if (box.bottom() > bounds.bottom()) box.moveBottom(bounds.bottom());
    if (box.top() < bounds.top()) box.moveTop(bounds.top());
    return box;
}

qreal coveredArea(const QRectF& box, const QList<QRectF>& placed)
{
    qreal area = 0;
    for (const QRectF& other : placed) {
        const QRectF common = box.intersected(other);
        // Overlap is summed over each placed box, so a region covered by two earlier boxes counts
        // twice.
        if (!common.isEmpty()) area += common.width() * common.height();
    }
    return area;
}

} // namespace

QList<QRectF> MarkLayout::place(const QList<Anchor>& anchors, const QRectF& bounds)
{
    QList<QRectF> placed;
    for (const Anchor& anchor : anchors) {
        const QSizeF size = anchor.size;
        const qreal left = anchor.point.x() - size.width() / 2;
        const qreal above = anchor.point.y() - kGap - size.height();
        const qreal below = anchor.point.y() + kGap;
        // Above, below, then half a box further away each time, as far as the bounds reach.
        QList<qreal> tops{above, below};
        // Candidates step by half the box height, at least 1. Example: a box 20 high in bounds 200
        // high gives step 10 and 21 steps, so 44 candidate tops alternating above and below.
        const qreal step = std::max<qreal>(size.height() / 2, 1);
        const int steps = int(std::ceil(bounds.height() / step)) + 1;
        for (int k = 1; k <= steps; ++k) tops << above - k * step << below + k * step;

        QRectF best;
        // The first candidate with the least covered area wins, and one with no overlap stops the
        // search, so each box sits as close to its point as free space allows.
        qreal bestCover = std::numeric_limits<qreal>::max();
        for (const qreal top : tops) {
            const QRectF box = inside(QRectF(QPointF(left, top), size), bounds);
            const qreal cover = coveredArea(box, placed);
            if (cover < bestCover) {
                best = box;
                bestCover = cover;
            }
            if (cover == 0) break;
        }
        placed << best;
    }
    return placed;
}

MarkLayout::Range MarkLayout::valueRange(const QList<QPointF>& points, double fromX, double toX, bool includeZero)
{
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    for (const QPointF& p : points) {
        if (p.x() < fromX || p.x() > toX) continue;
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    if (includeZero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    // With no point in [fromX, toX] and includeZero false, low stays above high and the range
    // falls back to 0 to 1.
    if (low > high) return {0, 1};
    // The margin is a tenth of the span but at least 1, and both ends are rounded outwards.
    // Example: values 3 to 47 give margin 4.4 and the range -2 to 52.
    const double margin = std::max(1.0, (high - low) / 10);
    return {std::floor(low - margin), std::ceil(high + margin)};
}

double MarkLayout::tickStep(double span)
{
    // A zero, negative or NaN span gives step 1.
    if (!(span > 0)) return 1;
    const double rough = span / 5;
    // The step is the first of 1, 2 or 5 times a power of ten that reaches a fifth of the span.
    // Example: span 37 gives rough 7.4 and power 1; 5 is too small, so the fallback returns 10.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

} // namespace zorvex
