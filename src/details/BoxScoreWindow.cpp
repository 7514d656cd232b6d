/*
 * Fills a box score panel for one game with a date label, a quarter grid, home and away player and
 * totals grids, percentage labels and a hint. Every read goes through fromLeague(), which runs a
 * BoxScoreModel on the open league's database. build() creates the player grids first because
 * BoxScoreLayout needs their row counts. The layout then places grids, totals and labels, and each
 * totals grid copies column widths from the players grid it is given.
 */
#include "details/BoxScoreWindow.h"

#include "app/ViewHost.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "details/BoxScoreLayout.h"
#include "details/BoxScoreRules.h"
#include "details/DetailGrid.h"
#include "app/DetailOpeners.h"
#include "details/FloatingPanel.h"

#include <QLabel>
#include <QTableView>

namespace zorvex {

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QPoint& at, int pixelSize, bool bold)
{
    // Labels let mouse events through, so double clicks reach the grids beneath them.
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font = l->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    l->setFont(font);
    l->move(at);
    l->adjustSize();
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// One read of the box score's model on the open league.
template <typename Read>
auto fromLeague(ViewHost& host, Read read)
{
    // The result is value-initialized and comes back unchanged if the callback is never run.
    decltype(read(std::declval<BoxScoreModel&>())) result{};
    host.runOnLeague([&](LeagueSession& league) {
        BoxScoreModel model(league.database().read());
        result = read(model);
    });
    return result;
}

// One column spec is shared by both player grids in Magic.
const QString kPlayerSpec = QStringLiteral(
    "Player!Min!FGM-A:45!3PM-A:45!FTM-A:45!Reb:27!Ast:25!TOs:27!Stl:25!Blk:25!PF:25!Pts:25!xxx!xxx!");

} // namespace

QString BoxScoreWindow::build(QWidget* panel, int slot, qint64 gameKey)
{
    // A game that is not found still gets its grids; the builders stop before reading data when
    // game.found is false.
    const Game game = fromLeague(host_, [gameKey](BoxScoreModel& model) { return model.game(gameKey); });
    label(panel, QStringLiteral("BoxScoreDate"), BoxScoreRules::dateLabel(game.date), QPoint(30, 23), 15, true);
    buildQuarters(panel, game);

    QTableView* home = buildPlayers(panel, game, Side::Home);
    QTableView* away = buildPlayers(panel, game, Side::Away);
    // The players' geometry at creation is only a placeholder; these row counts size both grids
    // and everything placed below them.
    const BoxScoreLayout layout = BoxScoreLayout::compute(home->model()->rowCount(), away->model()->rowCount());
    home->setGeometry(layout.homePlayers);
    away->setGeometry(layout.awayPlayers);
    // Magic lays the titles over the grids once they have their final size.
    host_.grids().Magic(home, DetailGrid::kUpperSlots + slot, {.withDragBar = true, .columnSpec = kPlayerSpec, .sortTitle = GridPresenter::kSortOff});
    host_.grids().Magic(away, DetailGrid::kLowerSlots + slot, {.withDragBar = true, .columnSpec = kPlayerSpec, .sortTitle = GridPresenter::kSortOff});

    // The percentage labels start empty, and buildTotals() sets their text once the totals are
    // read.
    auto* homePercent = label(panel, QStringLiteral("BoxScoreHomePercentages"), QString(), layout.homePercentages, 14, false);
    auto* awayPercent = label(panel, QStringLiteral("BoxScoreAwayPercentages"), QString(), layout.awayPercentages, 14, false);
    QTableView* homeTotals = buildTotals(panel, game, Side::Home, home, homePercent);
    homeTotals->setGeometry(layout.homeTotals);
    QTableView* awayTotals = buildTotals(panel, game, Side::Away, home, awayPercent);
    awayTotals->setGeometry(layout.awayTotals);

    panel->setGeometry(layout.window);
    // A floating panel records the computed height as its saved height.
    if (auto* floating = qobject_cast<FloatingPanel*>(panel)) floating->setSavedHeight(layout.window.height());
    label(panel, QStringLiteral("BoxScoreHint"), tr("*Double click to get Profile!"), layout.profileHint, 11,
          true);
    return BoxScoreRules::title(game.date, game.home, game.away);
}

void BoxScoreWindow::buildQuarters(QWidget* panel, const Game& game)
{
    // The quarter grid uses 20-pixel rows, bold text, and no title row or indicator.
    GridStyle style = DetailGrid::style(host_.grids().fixedColor());
    style.rowHeight = 20;
    style.titleRowHeight = 0;
    style.boldFont = true;
    style.indicatorWidth = 0;
    QTableView* grid = GridView::create(panel, QStringLiteral("BoxScoreQuarters"), style, QRect(123, 10, 288, 44));
    if (!game.found) return;
    auto shown = GridView::show(grid, fromLeague(host_, [&game](BoxScoreModel& model) { return model.quarters(game); }));
    GridView::setColumnWidth(grid, 0, 100);
    // Columns 1 to 6 are 30 pixels wide; columns 7 and 8 get width 0 and so do not show.
    for (int c = 1; c <= 6; ++c) GridView::setColumnWidth(grid, c, 30);
    for (const int c : {7, 8}) GridView::setColumnWidth(grid, c, 0);
    ResultSetModel* model = GridView::model(grid);
    // The colour comes from a BGR integer and shades the seven visible columns.
    const QColor shade = GridColors::fromBgrValue(16382199);
    for (int c = 0; c <= 6; ++c) model->setColumnColor(c, shade);
    for (int c = 1; c <= 6; ++c) model->setColumnAlignment(c, Qt::AlignHCenter);
}

QTableView* BoxScoreWindow::buildPlayers(QWidget* panel, const Game& game, Side side)
{
    const bool home = side == Side::Home;
    const QString name = home ? QStringLiteral("BoxScoreHomePlayers") : QStringLiteral("BoxScoreAwayPlayers");
    // The height of 200 is a placeholder; build() replaces the geometry from BoxScoreLayout.
    const QRect place(BoxScoreLayout::kGridLeft, BoxScoreLayout::kGridTop, BoxScoreLayout::kGridWidth, 200);
    QTableView* grid = GridView::create(panel, name, DetailGrid::style(host_.grids().fixedColor()), place);
    // Profile opening and the bold-starter rule are attached before any data, so an empty grid has
    // them too.
    DetailOpeners::openProfiles(host_, grid);
    GridView::model(grid)->setCellRule(&BoxScoreRules::starterStyle);
    if (!game.found) return grid;
    GridView::show(grid, fromLeague(host_, [&game, side](BoxScoreModel& model) { return model.players(game, side); }));
    GridView::setColumnWidth(grid, 0, 99);
    GridView::setColumnWidth(grid, 1, 27);
    for (const int c : {2, 3, 4}) GridView::setColumnWidth(grid, c, 50);
    // The widths add up to 99 + 27 + 3 x 50 + 7 x 27 = 465 of the 490-pixel grid; width 0 hides
    // columns 12 and 13.
    for (int c = 5; c <= 11; ++c) GridView::setColumnWidth(grid, c, 27);
    for (const int c : {12, 13}) GridView::setColumnWidth(grid, c, 0);
    return grid;
}

QTableView* BoxScoreWindow::buildTotals(QWidget* panel, const Game& game, Side side,
                                        QTableView* players, QLabel* percentages)
{
    const bool home = side == Side::Home;
    GridStyle style = DetailGrid::style(host_.grids().fixedColor());
    const QColor background = GridColors::fromBgrValue(15461617);
    style.background = background;
    style.rowHeight = 20;
    style.titleRowHeight = 0;
    const QString name = home ? QStringLiteral("BoxScoreHomeTotals") : QStringLiteral("BoxScoreAwayTotals");
    // The width stays 0 until build() applies the layout's totals rectangle.
    const QRect place(BoxScoreLayout::kTotalsLeft, 0, 0, BoxScoreLayout::kTotalsHeight);
    QTableView* grid = GridView::create(panel, name, style, place);
    if (!game.found) return grid;
    auto shown = GridView::show(grid, fromLeague(host_, [&game, side](BoxScoreModel& model) { return model.totals(game, side); }));
    // The sums stand under Min ... Pts of the players; the percentages lie beyond the width.
    ResultSetModel* model = GridView::model(grid);
    for (int k = 0; k <= 10; ++k) {
        // Totals column k takes the width of players column k + 1, skipping the name column, so
        // each sum lines up under its column.
        GridView::setColumnWidth(grid, k, GridView::columnWidth(players, k + 1));
        model->setColumnAlignment(k, Qt::AlignHCenter);
    }
    for (int c = 0; c < model->columnCount(); ++c) model->setColumnColor(c, background);
    // This needs at least 14 fields, because the three percentages come from columns 11, 12 and 13
    // of the first row; otherwise the label text is left unchanged.
    if (!shown->isEmpty() && shown->fieldCount() >= 14)
        percentages->setText(BoxScoreRules::percentages(shown->value(0, 11).toDouble(), shown->value(0, 12).toDouble(),
                                                        shown->value(0, 13).toDouble()));
    // adjustSize runs in both cases, so the label always fits its current text.
    percentages->adjustSize();
    return grid;
}

} // namespace zorvex
