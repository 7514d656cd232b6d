#include "lines/TeamChartsPage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "league/HomeAway.h"
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "lines/LineChartView.h"
#include "lines/LineControls.h"
#include "league/LineQueries.h"
#include "lines/TeamChartSeries.h"

#include <QComboBox>
#include <QPushButton>

namespace zorvex {

TeamChartsPage::TeamChartsPage(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("sTabSheet7"));
    const int w = 150;
    team_ = LineControls::chooser(this, QStringLiteral("ComboBoxEx21"), QStringLiteral("Команда :"), 4, 4, w);
    shell_.lists().addTeamList(team_);
    lineKind_ = LineControls::fixedChooser(shell_, this, QStringLiteral("ComboBoxEx22"),
                                           QStringLiteral("1) Фора-тотал :"), 4, 52, w);
    segment_ = LineControls::fixedChooser(shell_, this, QStringLiteral("sComboBox2"),
                                          QStringLiteral("2) Отрезок матча :"), 4, 96, w);
    type_ = LineControls::fixedChooser(shell_, this, QStringLiteral("sComboBox3"), QStringLiteral("3) Тип графика :"),
                                       4, 140, w);
    where_ = LineControls::fixedChooser(shell_, this, QStringLiteral("ComboBoxEx23"),
                                        QStringLiteral("1) Дома / На выезде :"), 4, 188, w);
    auto* view = Controls::button(this, QStringLiteral("Button12755"), QStringLiteral("Просмотр"), QRect(4, 240, w, 26));
    connect(view, &QPushButton::clicked, this, &TeamChartsPage::Button12755Click);

    chart_ = new LineChartView(this);
    chart_->setObjectName(QStringLiteral("LACh"));
    chart_->setGeometry(160, 4, 844, 620);
    Anchors::set(chart_, Anchors::kFill);
}

void TeamChartsPage::Button12755Click()
{
    shell_.runCommand([this] { draw(); });
}

void TeamChartsPage::draw()
{
    const QString team = team_->currentText();
    const bool total = lineKind_->currentIndex() == 1;
    const bool relative = type_->currentIndex() == 1;
    ResultSet rows;
    if (!shell_.context().SeasonTeamTable.isEmpty()) {
        const auto segment = Segment(qBound(0, segment_->currentIndex(), int(Segment::Game)));
        rows = shell_.session().database().read().query(
            teamChart(shell_.context(), team, segment, HomeAway(where_->currentIndex())));
    }
    chart_->draw(TeamChartSeries::of(rows, total, relative, team));
}

} // namespace zorvex
