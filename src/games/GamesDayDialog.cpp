/*
 * Shows one day's games in a modal grid and lets the user step the day or pick a game.
 * Construction builds the grid, the buttons and the date label, then load fetches the day's rows
 * through the league session and layOut sizes the window from the row count, so every load ends in
 * a new size. Prev and Next move the working date inside the league callback and then reload. A
 * cell click passes the game's key to the chooser and accepts the dialog.
 */
#include "games/GamesDayDialog.h"

#include "app/Controls.h"

#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "models/ScheduleModel.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace zorvex {

namespace {

// Half of a length, rounded to the nearest integer with halves to the even neighbour.
int half(int length) { return int(std::nearbyint(length / 2.0)); }

} // namespace

GamesDayDialog::GamesDayDialog(ViewHost& host, Chooser chooser, QWidget* parent)
    : QDialog(parent), host_(host), chooser_(std::move(chooser))
{
    setObjectName(kName);
    setWindowTitle(tr("Games today"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(232, 232, 227));
    setPalette(p);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("GDPanel"));
    // Zero margins let the panel fill the dialog; the grid and controls inside it get absolute
    // geometry in layOut, not layout slots.
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(panel_);

    GridStyle style;
    style.rowHeight = 18;
    style.fontPixelSize = 13;
    style.titleRowHeight = 22;
    // An invalid host colour keeps the style's own default.
    style.fixedColor = host_.grids().fixedColor().isValid() ? host_.grids().fixedColor() : style.fixedColor;
    style.wholeRowSelection = false;
    // No scroll bars: the window grows by 18 pixels per game instead.
    style.horizontalScrollBar = false;
    style.verticalScrollBar = false;
    style.flat = true;
    grid_ = GridView::create(panel_, kGrid, style, {}, QStringLiteral("DataSource44"));
    model_ = GridView::model(grid_);
    connect(grid_, &QTableView::clicked, this, &GamesDayDialog::GDBGridCellClick);

    prev_ = new QPushButton(tr("Prev"), panel_);
    prev_->setObjectName(kPrev);
    // Not auto-default, so Enter in the dialog does not press Prev or Next.
    prev_->setAutoDefault(false);
    connect(prev_, &QPushButton::clicked, this, &GamesDayDialog::DB1OnClick);
    next_ = new QPushButton(tr("Next"), panel_);
    next_->setObjectName(kNext);
    next_->setAutoDefault(false);
    connect(next_, &QPushButton::clicked, this, &GamesDayDialog::DB2OnClick);
    date_ = new QLabel(panel_);
    date_->setObjectName(kDate);
    date_->setAutoFillBackground(true);
    QPalette white = date_->palette();
    white.setColor(QPalette::Window, Qt::white);
    date_->setPalette(white);

    load(Step::Open);
}

QStringList GamesDayDialog::controlNames() { return {kName, kGrid, kPrev, kNext, kDate}; }

int GamesDayDialog::gameCount() const { return model_->rowCount(); }

void GamesDayDialog::DB1OnClick() { stepDay(-1, Step::Prev); }

void GamesDayDialog::DB2OnClick() { stepDay(1, Step::Next); }

void GamesDayDialog::stepDay(int days, Step step)
{
    host_.runOnLeague([this, days, step](LeagueSession& league) {
        league.setWorkingDay(league.context().GamesDay.addDays(days));
        load(step);
    });
}

void GamesDayDialog::load(Step step)
{
    const QDate day = host_.context().GamesDay;
    date_->setText(QLocale::system().toString(day, QLocale::ShortFormat));
    // Emptied first so that a failing query shows no games rather than the previous day's.
    model_->setResultSet(std::make_shared<ResultSet>());
    const auto kind = step == Step::Prev   ? GameQueries::DayStep::Prev
                      : step == Step::Next ? GameQueries::DayStep::Next
                                           : GameQueries::DayStep::Open;
    // Laid out also when the query fails, so the window still shows its buttons.
    struct LayOut {
        GamesDayDialog* d;
        // The destructor runs after the last setResultSet, so layOut counts the new rows.
        ~LayOut() { d->layOut(); }
    } layOutAfter{this};
    auto rows = std::make_shared<ResultSet>();
    if (host_.runOnLeague([&](LeagueSession& league) {
            *rows = ScheduleModel(league.database().read(), host_.context()).dayGames(day, kind);
        }))
        model_->setResultSet(rows);
}

void GamesDayDialog::layOut()
{
    const int n = gameCount();
    QWidget* owner = parentWidget();
    const QRect area = owner ? owner->geometry() : QRect(0, 0, 1032, 748);
    setFixedSize(351, windowHeight(n));
    // Example with no owner (1032 x 748 at 0,0): x = 516 - 183 = 333 and y = 374 - 100 = 274.
    move(area.left() + half(area.width()) - 183, area.top() + half(area.height()) - 100);

    grid_->setGeometry(0, 0, 351, gridHeight(n));
    // Column 0 holds the game key read by the click handler; width 0 hides it.
    GridView::setColumnWidth(grid_, 0, 0);
    GridView::setColumnWidth(grid_, 1, 64);
    GridView::setColumnWidth(grid_, 2, 130);
    GridView::setColumnWidth(grid_, 3, 130);
    host_.grids().Magic(grid_, kSlot, {.titleHeight = 22, .columnSpec = kColumnSpec, .sortTitle = GridPresenter::kSortOff});
    // The grid is 18n + 23 high, so the buttons start one pixel below it; with n = 3 the grid is
    // 77 high, the buttons sit at 78, the date at 81, and the window is 128 high.
    prev_->setGeometry(79, 18 * n + 24, 30, 18);
    next_->setGeometry(110, 18 * n + 24, 30, 18);
    date_->setGeometry(16, 18 * n + 27, 60, 14);
    // The label ends where "Prev" begins: a long short form of the system ("12 Dec 2026")
    // gets a smaller font rather than losing its year.
    Controls::fitWidth(date_, prev_->x() - date_->x() - 1);
    // Whatever width fitting leaves, the label keeps at least its 60 pixels.
    if (date_->width() < 60) date_->resize(60, 14);
    date_->raise();
}

void GamesDayDialog::GDBGridCellClick(const QModelIndex& index)
{
    const auto& rows = model_->resultSet();
    // Ignores invalid indexes, a missing result set and rows beyond its end.
    if (!index.isValid() || !rows || index.row() >= rows->rowCount()) return;
    const qint64 key = rows->value(index.row(), 0).toInt();
    if (chooser_) chooser_(key, index.column());
    // Closes the window even when no chooser was given.
    accept();
}

} // namespace zorvex
