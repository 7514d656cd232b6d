/*
 * Draws one team's game-to-game values as a line chart with a label at each point, plus an
 * optional zero line, over a bottom axis that starts on games 1 to 12. draw() replaces both series
 * and the marks, keeps the drawn value points in fitted_ and puts the bottom axis back on the
 * first games. Any change of the bottom range refits the left axis, through MarkLayout, to the
 * points in that range.
 */
#include "lines/LineChartView.h"

#include "models/TeamChartSeries.h"
#include "charts/ChartMarks.h"
#include "charts/ChartLook.h"
#include "charts/MarkLayout.h"

#include <QLineSeries>
#include <QValueAxis>

namespace zorvex {

namespace {
constexpr double kFirstGame = 1, kLastShownGame = 12;
} // namespace

LineChartView::LineChartView(QWidget* parent) : PannedChartView(new QChart, parent)
{
    QChart* chart = this->chart();
    chart->setTitle(tr("[Game to Game stats]"));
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
    // 12 - 1 + 1 = 12 ticks, one per game, labelled as integers.
    bottom_->setTickCount(int(kLastShownGame - kFirstGame) + 1);
    bottom_->setLabelFormat(QStringLiteral("%d"));
    left_ = new QValueAxis(chart);
    chart->addAxis(bottom_, Qt::AlignBottom);
    chart->addAxis(left_, Qt::AlignLeft);
    for (QLineSeries* s : {values_, zeroLine_}) {
        s->attachAxis(bottom_);
        s->attachAxis(left_);
    }

    // Only values_ gets marks; the zero line carries no labels.
    marks_ = new ChartMarks(chart, values_, ChartLook::kMarkBackground, kValueColour, this);
    ChartLook::apply(chart);
    // Connected after the first setRange, so construction does not fit an empty chart.
    connect(bottom_, &QValueAxis::rangeChanged, this, &LineChartView::fitValueAxis);
}

void LineChartView::fitValueAxis()
{
    // fitted_ holds only the value points; withZero_ tells MarkLayout whether a zero line is drawn
    // as well.
    const MarkLayout::Range range = MarkLayout::valueRange(fitted_, bottom_->min(), bottom_->max(), withZero_);
    left_->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks anchored at 0 fall on multiples of the step, for example 0, 5, 10 with a step
    // of 5, rather than counting from the range's low end.
    left_->setTickAnchor(0);
    left_->setTickInterval(MarkLayout::tickStep(range.high - range.low));
    left_->setRange(range.low, range.high);
}

void LineChartView::draw(const TeamChartSeries& series)
{
    values_->clear();
    zeroLine_->clear();

    fitted_.clear();
    QList<ChartMarks::Mark> marks;
    for (const TeamChartSeries::Point& p : series.values) {
        values_->append(p.x, p.y);
        fitted_ << QPointF(p.x, p.y);
        marks << ChartMarks::Mark{QPointF(p.x, p.y), TeamChartSeries::markText(p)};
    }
    zeroLine_->append(series.zeroLine);
    // An empty zero line counts as none.
    withZero_ = !series.zeroLine.isEmpty();
    // Undoes any panning, so each drawn team starts on games 1 to 12.
    bottom_->setRange(kFirstGame, kLastShownGame);
    fitValueAxis();  // also when the bottom axis was on the first games already
    chart()->setTitle(series.title.toHtmlEscaped());  // the title is read as rich text
    marks_->setMarks(marks);
}

QStringList LineChartView::labels() const { return marks_->texts(); }

} // namespace zorvex
