#pragma once

#include <QChart>
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QStringList>

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QXYSeries;

namespace zorvex {

// Boxed texts at the points of a chart's series. The marks follow their points when the plot
// area or an axis range changes (panning, resizing); a mark whose point is out of view is hidden,
// and the others are placed so that none covers another or leaves the plot area.
class ChartMarks : public QObject {
    Q_OBJECT
public:
    // The chart's axes are attached to the series already.
    ChartMarks(QChart* chart, QXYSeries* series, const QColor& background, const QColor& textColour = Qt::black,
               QObject* parent = nullptr);
    ~ChartMarks() override;

    struct Mark {
        QPointF at;
        QString text;
    };
    void setMarks(const QList<Mark>& marks);
    void clear();

    QStringList texts() const;
    // How many marks are shown now.
    int shownCount() const;
    const QColor& background() const { return background_; }
    // The boxes shown, in the chart's coordinates.
    QList<QRectF> shownBoxes() const;

private:
    void layout();

    struct Item {
        QPointF at;
        QGraphicsRectItem* box;
        QGraphicsSimpleTextItem* text;
    };
    QPointer<QChart> chart_; // the view may delete its chart, and the marks with it, first
    QXYSeries* series_;
    QColor background_;
    QColor textColour_;
    QList<Item> items_;
};

} // namespace zorvex
