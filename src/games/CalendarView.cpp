/*
 * A season calendar widget: a read-only grid of scheduled games, filled from ScheduleModel through
 * a ResultSetModel. show loads the rows and sets the column widths; reload, reloadForTeam, first,
 * last, positionOn and locateGame then choose a row through moveTo. moveTo keeps the grid's
 * current index and the result set's own position in step. Cell marking is handed to GameMarks,
 * using the host's working date and the filter text read at that moment, and clicks and row
 * changes become signals that carry team names.
 */
#include "games/CalendarView.h"

#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "marks/GameMarks.h"
#include "games/GamesGrid.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "models/ScheduleModel.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

namespace zorvex {

CalendarView::CalendarView(ViewHost& host, std::function<QString()> filterTeam, QWidget* parent)
    : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("CalendarView"));
    GamesGrid::label(this, QStringLiteral("sLabel70"), tr("Календарь матчей:"), 2, 0, 180, true);
    GamesGrid::label(this, QStringLiteral("sLabel71"), tr("*Click to activate Selected Teams!"), 170, 0,
                     210)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_ = GridView::create(this, QStringLiteral("DBGridEh21"), GamesGrid::style(), {}, QStringLiteral("DataSource16"));
    model_ = GridView::model(grid_);
    grid_->setGeometry(0, 20, 380, 346);

    // The rule reads the working date and the filter text at each call, so changes show at the
    // next repaint without reloading rows. A null filter function counts as an empty filter.
    model_->setCellRule([this, filterTeam = std::move(filterTeam)](const ResultSet& rows, int row, int column) {
        return GameMarks::calendarCell(rows, row, column, host_.context().GamesDay,
                                       filterTeam ? filterTeam() : QString());
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // A row change always reports home then away. An invalid index becomes row -1, which gives
        // two empty names.
        const auto [home, away] = teamsOf(current.isValid() ? current.row() : -1, GameMarks::kCalendarHome);
        emit currentGameChanged(home, away);
    });
    // The clicked column is passed on, so a click on the away cell reports the away team first.
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        const auto [clicked, opponent] = teamsOf(index.row(), index.column());
        emit gameClicked(clicked, opponent);
    });
}

void CalendarView::show(const std::optional<QString>& team)
{
    // The grid is emptied before reading, so with no season or a failed read it stays blank
    // instead of showing the old rows.
    model_->setResultSet(std::make_shared<ResultSet>());
    const SeasonContext& context = host_.context();
    if (context.SeasonIndex.isEmpty()) return;
    auto rows = std::make_shared<ResultSet>();
    // A false result from runOnLeague ends here and leaves the grid empty.
    const bool read = host_.runOnLeague([&](LeagueSession& league) {
        ScheduleModel schedule(league.database().read(), context);
        *rows = team ? schedule.teamCalendar(*team) : schedule.calendar();
    });
    if (!read) return;
    model_->setResultSet(rows);
    // Width 0 hides column 0, the game key that locateGame searches, while keeping it in the rows.
    GridView::setColumnWidth(grid_, 0, 0);
    GridView::setColumnWidth(grid_, 1, 70);
    GridView::setColumnWidth(grid_, 2, 135);
    GridView::setColumnWidth(grid_, 3, 135);
    host_.grids().Magic(grid_, kSlot, {.scrollBarGap = true, .titleHeight = 22, .columnSpec = kColumnSpec, .sortTitle = {}});
    // Starts on the first row; reload and reloadForTeam then move on from there.
    moveTo(0);
}

void CalendarView::reload()
{
    show(std::nullopt);
    last();
}

void CalendarView::reloadForTeam(const QString& team)
{
    show(team);
    // If the working date has no game, the first row set by show stays current.
    positionOn(host_.context().GamesDay);
}

void CalendarView::first() { moveTo(0); }

void CalendarView::last()
{
    if (model_->rowCount() > 0) moveTo(model_->rowCount() - 1);
}

bool CalendarView::positionOn(const QDate& day)
{
    const auto& rows = model_->resultSet();
    // The scan runs from the top, so the earliest row with that date is chosen.
    if (!rows || rows->isEmpty() || !day.isValid()) return false;
    for (int r = 0; r < rows->rowCount(); ++r) {
        if (rows->value(r, GameMarks::kCalendarDate).toDate() == day) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

bool CalendarView::locateGame(qint64 gameKey)
{
    const auto& rows = model_->resultSet();
    if (!rows) return false;
    for (int r = 0; r < rows->rowCount(); ++r) {
        if (rows->value(r, 0).toInt() == gameKey) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

int CalendarView::currentRow() const
{
    const auto& rows = model_->resultSet();
    return rows ? rows->position() : -1;
}

std::pair<QString, QString> CalendarView::teamsOf(int row, int column) const
{
    const auto& rows = model_->resultSet();
    // A row out of range, or a listing without the away column, gives a pair of empty strings.
    if (!rows || row < 0 || row >= rows->rowCount() || rows->fieldCount() <= GameMarks::kCalendarAway) return {};
    const QString home = rows->value(row, GameMarks::kCalendarHome).toString();
    const QString away = rows->value(row, GameMarks::kCalendarAway).toString();
    if (column == GameMarks::kCalendarAway) return {away, home};
    return {home, away};
}

void CalendarView::moveTo(int row)
{
    if (row < 0 || row >= model_->rowCount()) return;
    // Column 1 is the target because column 0 is hidden.
    const QModelIndex index = model_->index(row, 1);
    grid_->setCurrentIndex(index);
    grid_->scrollTo(index);
    // currentRow reads the result set's position, not the grid's, so that position is moved as
    // well.
    if (model_->resultSet()) model_->resultSet()->moveTo(row);
}

void CalendarView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the grid is resized; the captions keep their fixed geometry above it.
    grid_->resize(width(), height() - grid_->y());
}

} // namespace zorvex
