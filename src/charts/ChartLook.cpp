#include "charts/ChartLook.h"

#include <QAbstractAxis>
#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QTextDocument>

namespace zorvex::ChartLook {

namespace {

// Qt Charts has no title background: a white box behind the title's text item (the chart's
// text item in the title font; the axis titles have fonts of their own), kept to its size.
void putTitleOnWhite(QChart* chart)
{
    for (QGraphicsItem* item : chart->childItems()) {
        auto* title = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!title || title->font() != chart->titleFont()) continue;
        auto* box = new QGraphicsRectItem(title);
        box->setFlag(QGraphicsItem::ItemStacksBehindParent);
        box->setPen(Qt::NoPen);
        box->setBrush(kTitleBackground);
        auto fit = [title, box] { box->setRect(title->boundingRect()); };
        QObject::connect(title->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, chart, fit);
        fit();
        return;
    }
}

} // namespace

void apply(QChart* chart)
{
    chart->setBackgroundBrush(kBackground);
    chart->setBackgroundRoundness(0);
    QFont title = chart->titleFont();
    title.setFamily(kTitleFamily);
    chart->setTitleFont(title);
    putTitleOnWhite(chart);
    for (QAbstractAxis* axis : chart->axes()) {
        QPen grid = axis->gridLinePen();
        grid.setStyle(Qt::DotLine);
        axis->setGridLinePen(grid);
    }
}

} // namespace zorvex::ChartLook
