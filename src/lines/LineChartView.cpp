#include "lines/LineChartView.h"

#include "lines/TeamChartSeries.h"

#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QValueAxis>

namespace zorvex {

namespace {
constexpr double kFirstGame = 1, kLastShownGame = 12;
} // namespace

LineChartView::LineChartView(QWidget* parent) : PannedChartView(new QChart, parent)
{
    QChart* chart = this->chart();
    chart->setTitle(kFirstTitle);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);

    values_ = new QLineSeries(chart);
    values_->setObjectName(QStringLiteral("LS1"));
    values_->setColor(kValueColour);
    zeroLine_ = new QLineSeries(chart);
    zeroLine_->setObjectName(QStringLiteral("LS2"));
    zeroLine_->setColor(Qt::green);
    chart->addSeries(values_);
    chart->addSeries(zeroLine_);

    bottom_ = new QValueAxis(chart);
    bottom_->setRange(kFirstGame, kLastShownGame);
    bottom_->setTickCount(int(kLastShownGame - kFirstGame) + 1);
    bottom_->setLabelFormat(QStringLiteral("%d"));
    left_ = new QValueAxis(chart);
    chart->addAxis(bottom_, Qt::AlignBottom);
    chart->addAxis(left_, Qt::AlignLeft);
    for (QLineSeries* s : {values_, zeroLine_}) {
        s->attachAxis(bottom_);
        s->attachAxis(left_);
    }

    connect(chart, &QChart::plotAreaChanged, this, &LineChartView::placeLabels);
    connect(bottom_, &QValueAxis::rangeChanged, this, &LineChartView::placeLabels);
    connect(left_, &QValueAxis::rangeChanged, this, &LineChartView::placeLabels);
}

void LineChartView::draw(const TeamChartSeries& series)
{
    values_->clear();
    zeroLine_->clear();
    qDeleteAll(labels_);
    labels_.clear();

    double low = 0, high = 0;
    for (const TeamChartSeries::Point& p : series.values) {
        values_->append(p.x, p.y);
        low = labels_.isEmpty() ? p.y : qMin(low, p.y);
        high = labels_.isEmpty() ? p.y : qMax(high, p.y);
        auto* label = new QGraphicsSimpleTextItem(p.label, chart());
        QFont font = label->font();
        font.setPixelSize(10);
        label->setFont(font);
        label->setBrush(kValueColour);
        labels_.append(label);
    }
    zeroLine_->append(series.zeroLine);
    if (!series.zeroLine.isEmpty()) {
        low = qMin(low, 0.0);
        high = qMax(high, 0.0);
    }
    // Room above and below for the labels.
    const double margin = qMax(2.0, (high - low) * 0.2);
    left_->setRange(low - margin, high + margin);
    left_->applyNiceNumbers();
    bottom_->setRange(kFirstGame, kLastShownGame);
    chart()->setTitle(series.title.toHtmlEscaped());  // the title is read as rich text
    placeLabels();
}

QStringList LineChartView::labels() const
{
    QStringList texts;
    for (const QGraphicsSimpleTextItem* label : labels_) texts << label->text();
    return texts;
}

void LineChartView::placeLabels()
{
    const QRectF area = chart()->plotArea();
    for (int i = 0; i < labels_.size() && i < values_->count(); ++i) {
        const QPointF at = chart()->mapToPosition(values_->at(i), values_);
        QGraphicsSimpleTextItem* label = labels_[i];
        const QRectF box = label->boundingRect();
        label->setPos(at.x() - box.width() / 2, at.y() - box.height() - 4);
        label->setVisible(area.contains(at));
    }
}

} // namespace zorvex
