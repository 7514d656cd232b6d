// Where the marks of a chart's points go, and the value range a chart's view shows.
#include "charts/MarkLayout.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

void expectInsideAndApart(const QList<QRectF>& boxes, const QRectF& bounds)
{
    for (int i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(bounds.contains(boxes[i])) << "box " << i;
        for (int j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
    }
}

TEST(MarkLayout, BoxesStayInsideTheBoundsAndClearOfEachOther)
{
    const QRectF bounds(40, 20, 900, 400);
    const QSizeF size(70, 40);
    struct Case {
        const char* name;
        QList<QPointF> points;
    };
    QList<QPointF> level, zigzag, crowded;
    for (int k = 0; k < 12; ++k) {
        level << QPointF(40 + k * 900.0 / 11, 200);         // twelve games, the first and last at the edges
        zigzag << QPointF(40 + k * 900.0 / 11, k % 2 ? 60 : 380);
        if (k < 6) crowded << QPointF(400 + k * 5, 210);  // points closer than a box is wide
    }
    const Case cases[] = {
        {"level", level},
        {"zigzag near the top and the bottom", zigzag},
        {"crowded", crowded},
        {"at the corners", {QPointF(40, 20), QPointF(940, 20), QPointF(40, 420), QPointF(940, 420)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<MarkLayout::Anchor> anchors;
        for (const QPointF& p : c.points) anchors << MarkLayout::Anchor{p, size};
        const QList<QRectF> boxes = MarkLayout::place(anchors, bounds);
        ASSERT_EQ(boxes.size(), c.points.size());
        for (const QRectF& box : boxes) EXPECT_EQ(box.size(), size);
        expectInsideAndApart(boxes, bounds);
    }
}

TEST(MarkLayout, ABoxWithRoomStandsCentredAboveItsPoint)
{
    const QList<QRectF> boxes = MarkLayout::place({{QPointF(300, 200), QSizeF(60, 30)}, {QPointF(300, 210), QSizeF(60, 30)}},
                                                  QRectF(0, 0, 600, 400));
    EXPECT_EQ(boxes[0], QRectF(270, 200 - MarkLayout::kGap - 30, 60, 30));
    // The second point's place above is taken: below its point.
    EXPECT_EQ(boxes[1], QRectF(270, 210 + MarkLayout::kGap, 60, 30));
}

TEST(MarkLayout, ValueRangeFitsThePointsInView)
{
    const QList<QPointF> points{{1, 12}, {2, -35}, {3, 38}, {13, 150}, {14, -200}};
    struct Case {
        double from, to;
        bool zero;
        MarkLayout::Range expected;
    };
    const Case cases[] = {
        {1, 12, false, {-43, 46}},   // -35..38, a tenth of 73 on each side, rounded outward
        {1, 1, false, {11, 13}},     // one point: at least 1 on each side
        {1, 1, true, {-2, 14}},      // with the zero line: 0..12 and 1.2 of room
        {2, 14, false, {-235, 185}}, // panned: the older games' range
        {20, 30, false, {0, 1}},     // nothing in view
    };
    for (const Case& c : cases) {
        const MarkLayout::Range r = MarkLayout::valueRange(points, c.from, c.to, c.zero);
        EXPECT_EQ(r.low, c.expected.low) << c.from << ".." << c.to;
        EXPECT_EQ(r.high, c.expected.high) << c.from << ".." << c.to;
    }
}

TEST(MarkLayout, TickStepsAreRound)
{
    const std::pair<double, double> cases[] = {{89, 20}, {5, 1}, {16, 5}, {420, 100}, {0.9, 0.2}, {0, 1}};
    for (const auto& [span, step] : cases) EXPECT_DOUBLE_EQ(MarkLayout::tickStep(span), step) << span;
}

} // namespace
} // namespace zorvex
