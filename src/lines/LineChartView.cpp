#include "lines/LineChartView.h"

#include "lines/TeamChartSeries.h"
#include "charts/ChartMarks.h"
#include "charts/ChartLook.h"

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

    marks_ = new ChartMarks(chart, values_, ChartLook::kMarkBackground, kValueColour, this);
    ChartLook::apply(chart);
}

void LineChartView::draw(const TeamChartSeries& series)
{
    values_->clear();
    zeroLine_->clear();

    double low = 0, high = 0;
    QList<ChartMarks::Mark> marks;
    for (const TeamChartSeries::Point& p : series.values) {
        values_->append(p.x, p.y);
        low = marks.isEmpty() ? p.y : qMin(low, p.y);
        high = marks.isEmpty() ? p.y : qMax(high, p.y);
        marks << ChartMarks::Mark{QPointF(p.x, p.y), p.label};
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
    marks_->setMarks(marks);
}

QStringList LineChartView::labels() const { return marks_->texts(); }

} // namespace zorvex
