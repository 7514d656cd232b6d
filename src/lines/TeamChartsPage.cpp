/*
 * Builds the team-charts page: a team chooser filled from the host's team lists, four fixed
 * choosers and a view button on the left, and a LineChartView that fills the rest. A click runs
 * draw() through the host's command runner. draw() reads the choosers, asks LineStatsModel for one
 * team's series on the league's read connection, and passes the series to the chart.
 */
#include "lines/TeamChartsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "league/HomeAway.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "lines/LineChartView.h"
#include "lines/LineControls.h"
#include "models/LineStatsModel.h"
#include "models/TeamChartSeries.h"

#include <QComboBox>
#include <QPushButton>

namespace zorvex {

TeamChartsPage::TeamChartsPage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("sTabSheet7"));
    const int w = 150;
    team_ = LineControls::chooser(this, QStringLiteral("ComboBoxEx21"), tr("Команда :"), 4, 4, w);
    // The host's lists fill the chooser with the team names, so the chooser's text is what draw()
    // sends as the team.
    host_.lists().addTeamList(team_);
    lineKind_ = LineControls::fixedChooser(host_, this, QStringLiteral("ComboBoxEx22"),
                                           tr("1) Фора-тотал :"), 4, 52, w);
    segment_ = LineControls::fixedChooser(host_, this, QStringLiteral("sComboBox2"),
                                          tr("2) Отрезок матча :"), 4, 96, w);
    type_ = LineControls::fixedChooser(host_, this, QStringLiteral("sComboBox3"), tr("3) Тип графика :"),
                                       4, 140, w);
    where_ = LineControls::fixedChooser(host_, this, QStringLiteral("ComboBoxEx23"),
                                        tr("1) Дома / На выезде :"), 4, 188, w);
    auto* view = Controls::button(this, QStringLiteral("Button12755"), tr("Просмотр"), QRect(4, 240, w, 26));
    connect(view, &QPushButton::clicked, this, &TeamChartsPage::Button12755Click);

    chart_ = new LineChartView(this);
    chart_->setObjectName(QStringLiteral("LACh"));
    chart_->setGeometry(160, 4, 844, 620);
    Anchors::set(chart_, Anchors::kFill);
}

void TeamChartsPage::Button12755Click()
{
    host_.runCommand([this] { draw(); });
}

void TeamChartsPage::draw()
{
    const QString team = team_->currentText();
    // Index 1 of the line-kind chooser asks for totals; any other index asks for margins.
    const bool total = lineKind_->currentIndex() == 1;
    const bool relative = type_->currentIndex() == 1;
    // qBound keeps the index within 0 to Segment::Game. A chooser with no selection (-1) maps to
    // the first segment, and an index past Game maps to Game.
    const auto segment = Segment(qBound(0, segment_->currentIndex(), int(Segment::Game)));
    TeamChartSeries series;
    host_.runOnLeague([&](LeagueSession& league) {
        series = LineStatsModel(league.database().read(), host_.context())
                     .teamChart(team, segment, HomeAway(where_->currentIndex()), total, relative);
    });
    // The series starts default-constructed, so the chart draws whatever the league read left in
    // it.
    chart_->draw(series);
}

} // namespace zorvex
