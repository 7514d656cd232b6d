/*
 * Counts each league team's games in every week of the season and shows them as a grid. Its
 * columns are the week, its day and one column per team code. The legend label lists the same
 * codes; it is filled when a league connects and rewritten at each count. The count runs as a host
 * command, drives the progress bar through a callback, then sets widths and the column spec before
 * the two Magic calls. A double click parses the current row's Day cell and emits weekChosen.
 */
#include "fantasy/FantasySchedulePage.h"

#include "app/Anchors.h"
#include "app/Controls.h"
#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "league/WeeklyScheduleCounter.h"
#include "grid/FittingDelegate.h"
#include "grid/GridView.h"
#include "grid/TeamCodes.h"
#include "grid/ResultSetModel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace zorvex {

namespace {

// The codes of the column titles and of the key: the ones the logos show.
QString logoCode(const QString& name) { return TeamCodes::code(name); }

} // namespace

FantasySchedulePage::FantasySchedulePage(ViewHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("sTabSheet3"));
    using Controls::label;

    legend_ = label(this, QStringLiteral("sLabel52"), QString(), QRect(6, 4, 1004, 48));
    legend_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legend_->setWordWrap(false);
    // Refreshed on every league connection; the connection's name is not used.
    host_.onLeagueConnected(this, [this](const QString&) { showLegend(); });

    label(this, {}, tr("Календарь матчей команд :"), QRect(6, 58, 300, 18), true);
    QLabel* hint = label(this, {}, tr("*Double click to set selected week!"), QRect(610, 58, 400, 18));
    hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    GridStyle style;
    style.rowHeight = 17;
    style.titleRowHeight = 17;
    style.fontPixelSize = 11;
    grid_ = GridView::create(this, QStringLiteral("DBGridEh23"), style, QRect(4, 78, 1008, 480),
                             QStringLiteral("ADOQuery81"));
    connect(grid_, &QTableView::doubleClicked, this, &FantasySchedulePage::DBGridEh23DblClick);

    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("sGauge1"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setGeometry(4, 566, 880, 24);
    auto* count = Controls::button(this, QStringLiteral("sButton4"), tr("Подсчитать"),
                                   QRect(892, 564, 120, 28));
    connect(count, &QPushButton::clicked, this, &FantasySchedulePage::sButton4Click);
    // The weeks' grid takes the room of a larger window; the gauge and its button move down.
    Anchors::set({legend_, hint}, Anchors::kWide);
    Anchors::set(grid_, Anchors::kFill);
    Anchors::set(gauge_, Anchors::kWideBottom);
    Anchors::set(count, Anchors::kRightBottom);
}

void FantasySchedulePage::sButton4Click()
{
    host_.runCommand([this] { countWeeks(); });
}

void FantasySchedulePage::showLegend()
{
    legend_->clear();
    std::vector<WeeklyScheduleCounter::TeamSlot> teams;
    host_.runOnLeague([&teams](LeagueSession& league) {
        // Without a connection, teams stays empty and the legend stays cleared.
        if (league.isConnected()) teams = WeeklyScheduleCounter(league.database().read()).teamSlots(&logoCode);
    });
    // The legend was cleared first, so an empty team list leaves it blank rather than showing an
    // old league's codes.
    if (teams.empty()) return;
    legend_->setText(WeeklyScheduleCounter::legendLines(teams, kLegendTeamsPerLine).join(QLatin1Char('\n')));
}

void FantasySchedulePage::countWeeks()
{
    const SeasonContext& context = host_.context();
    // Without a season team table nothing runs, and the grid and gauge keep their previous state.
    if (context.SeasonTeamTable.isEmpty()) return;
    std::vector<WeeklyScheduleCounter::TeamSlot> teams;
    ResultSet weeks;
    host_.runOnLeague([&](LeagueSession& league) {
        WeeklyScheduleCounter counter(league.database().read());
        teams = counter.teamSlots(&logoCode);
        // Rewritten from the same teams vector as the columns, so the legend's codes follow the
        // column order.
        legend_->setText(WeeklyScheduleCounter::legendLines(teams, kLegendTeamsPerLine).join(QLatin1Char('\n')));
        gauge_->setValue(0);
        // The callback moves the gauge, whose range was set to 0..100.
        weeks = counter.count(context, teams, [this](int value) { gauge_->setValue(value); });
    });
    GridView::show(grid_, std::move(weeks));

    // Column 0 is the "W" column of the spec below.
    GridView::setColumnWidth(grid_, 0, 20);
    // The whole date: the digits in the grid's font and the cell's margins; the team columns
    // give up a pixel each for it, so that thirty of them still fit.
    const int dayWidth = QFontMetrics(grid_->font()).horizontalAdvance(QStringLiteral("00.00.0000"))
                         + 2 * FittingDelegate::kTextMargin + 2;
    // Never narrower than 34 pixels, even when a small font gives a smaller date width.
    GridView::setColumnWidth(grid_, 1, std::max(34, dayWidth));
    QString spec = QStringLiteral("W:17!Day<<<!");
    // Team t takes column 2 + t and its code is appended in the same order, so titles and widths
    // line up; thirty teams fill columns 2 to 31 with 870 pixels.
    for (int t = 0; t < int(teams.size()); ++t) {
        GridView::setColumnWidth(grid_, 2 + t, kTeamColumnWidth);
        spec += teams[t].code + QLatin1Char('!');
    }
    // The second strip clicks "W" again, which leaves the weeks in ascending order.
    const MagicOptions options{.titleHeight = 22, .columnSpec = spec, .sortTitle = QStringLiteral("W")};
    host_.grids().Magic(grid_, kSlot, options);
    host_.grids().Magic(grid_, kSlot, options);
}

void FantasySchedulePage::DBGridEh23DblClick()
{
    const int row = grid_->currentIndex().row();
    const auto rows = GridView::model(grid_)->resultSet();
    // No model rows, no current row (-1) or a row past the end: nothing is emitted.
    if (!rows || row < 0 || row >= rows->rowCount()) return;
    // The Day cell must read as dd.MM.yyyy; any other text gives an invalid date and no signal.
    const QDate monday = QDate::fromString(rows->value(row, QStringLiteral("Day")).toString(), QStringLiteral("dd.MM.yyyy"));
    if (monday.isValid()) emit weekChosen(monday);
}

} // namespace zorvex
