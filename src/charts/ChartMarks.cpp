/*
 * Keeps boxed text items on a chart, each tied to a data point of one series, and places them
 * again whenever the plot area or a value axis range changes. setMarks rebuilds the items and
 * calls layout; layout hides marks whose point is out of view horizontally, sizes each shown box
 * to its text, and hands the anchors to MarkLayout::place for positions that avoid overlap.
 */
#include "charts/ChartMarks.h"

#include "charts/MarkLayout.h"

#include <QBrush>
#include <QChart>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QValueAxis>
#include <QXYSeries>

namespace zorvex {

namespace {
constexpr qreal kPadding = 2;
} // namespace

ChartMarks::ChartMarks(QChart* chart, QXYSeries* series, const QColor& background, const QColor& textColour,
                       QObject* parent)
    : QObject(parent), chart_(chart), series_(series), background_(background), textColour_(textColour)
{
    // Only QValueAxis ranges are followed; other axis types attached to the series do not start a
    // new layout.
    connect(chart_, &QChart::plotAreaChanged, this, &ChartMarks::layout);
    for (QAbstractAxis* axis : series_->attachedAxes())
        if (auto* values = qobject_cast<QValueAxis*>(axis)) connect(values, &QValueAxis::rangeChanged, this, &ChartMarks::layout);
}

ChartMarks::~ChartMarks() { clear(); }

void ChartMarks::setMarks(const QList<Mark>& marks)
{
    clear();
    QFont font;
    font.setPixelSize(10);
    for (const Mark& mark : marks) {
        auto* box = new QGraphicsRectItem(chart_);
        box->setBrush(background_);
        box->setPen(QPen(QColor(128, 128, 128)));
        // Z value 10 stacks the box above sibling items that keep lower values.
        box->setZValue(10);
        auto* text = new QGraphicsSimpleTextItem(mark.text, box);
        text->setFont(font);
        text->setBrush(textColour_);
        items_.append({mark.at, box, text});
    }
    layout();
}

void ChartMarks::clear()
{
    // Deleting a box also deletes its text child. When the chart is already gone the QPointer is
    // null and the boxes went with it, so nothing is deleted twice.
    if (chart_)
        for (const Item& item : items_) delete item.box;
    items_.clear();
}

QStringList ChartMarks::texts() const
{
    QStringList all;
    for (const Item& item : items_) all << item.text->text();
    return all;
}

int ChartMarks::shownCount() const
{
    int shown = 0;
    for (const Item& item : items_) shown += item.box->isVisible() ? 1 : 0;
    return shown;
}

void ChartMarks::layout()
{
    const QRectF area = chart_->plotArea();
    // The marks of the points in view, placed together so that none covers another or leaves
    // the plot area.
    QList<const Item*> shown;
    QList<MarkLayout::Anchor> anchors;
    for (const Item& item : items_) {
        const QPointF point = chart_->mapToPosition(item.at, series_);
        // Only the x position decides visibility, with half a pixel of slack at each edge, so a
        // point above or below the area keeps its mark; a zero-width plot area hides them all.
        const bool inView = area.width() > 0 && point.x() >= area.left() - 0.5 && point.x() <= area.right() + 0.5;
        item.box->setVisible(inView);
        if (!inView) continue;
        const QRectF textRect = item.text->boundingRect();
        const QSizeF size(textRect.width() + 2 * kPadding, textRect.height() + 2 * kPadding);
        item.box->setRect(QRectF(QPointF(0, 0), size));
        item.text->setPos(kPadding, kPadding);
        shown << &item;
        anchors << MarkLayout::Anchor{point, size};
    }
    // place returns one box per anchor in the same order, so shown[i] gets boxes[i].
    const QList<QRectF> boxes = MarkLayout::place(anchors, area);
    for (int i = 0; i < shown.size(); ++i) shown[i]->box->setPos(boxes[i].topLeft());
}

QList<QRectF> ChartMarks::shownBoxes() const
{
    QList<QRectF> boxes;
    for (const Item& item : items_)
        if (item.box->isVisible()) boxes << item.box->mapRectToParent(item.box->rect());
    return boxes;
}

} // namespace zorvex
