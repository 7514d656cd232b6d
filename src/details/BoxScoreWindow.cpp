#include "details/BoxScoreWindow.h"

#include "app/Shell.h"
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

const QString kPlayerSpec = QStringLiteral(
    "Player!Min!FGM-A:45!3PM-A:45!FTM-A:45!Reb:27!Ast:25!TOs:27!Stl:25!Blk:25!PF:25!Pts:25!xxx!xxx!");

} // namespace

QString BoxScoreWindow::build(QWidget* panel, int slot, qint64 gameKey)
{
    const Game game = readGame(gameKey);
    label(panel, QStringLiteral("BoxScoreDate"), BoxScoreRules::dateLabel(game.date), QPoint(30, 23), 15, true);
    buildQuarters(panel, game, gameKey);

    QTableView* home = buildPlayers(panel, game, gameKey, Side::Home);
    QTableView* away = buildPlayers(panel, game, gameKey, Side::Away);
    const BoxScoreLayout layout = BoxScoreLayout::compute(home->model()->rowCount(), away->model()->rowCount());
    home->setGeometry(layout.homePlayers);
    away->setGeometry(layout.awayPlayers);
    // Magic lays the titles over the grids once they have their final size.
    shell_.grids().Magic(home, DetailGrid::kUpperSlots + slot, {.withDragBar = true, .columnSpec = kPlayerSpec, .sortTitle = GridPresenter::kSortOff});
    shell_.grids().Magic(away, DetailGrid::kLowerSlots + slot, {.withDragBar = true, .columnSpec = kPlayerSpec, .sortTitle = GridPresenter::kSortOff});

    auto* homePercent = label(panel, QStringLiteral("BoxScoreHomePercentages"), QString(), layout.homePercentages, 14, false);
    auto* awayPercent = label(panel, QStringLiteral("BoxScoreAwayPercentages"), QString(), layout.awayPercentages, 14, false);
    QTableView* homeTotals = buildTotals(panel, game, gameKey, Side::Home, home, homePercent);
    homeTotals->setGeometry(layout.homeTotals);
    QTableView* awayTotals = buildTotals(panel, game, gameKey, Side::Away, home, awayPercent);
    awayTotals->setGeometry(layout.awayTotals);

    panel->setGeometry(layout.window);
    if (auto* floating = qobject_cast<FloatingPanel*>(panel)) floating->setSavedHeight(layout.window.height());
    label(panel, QStringLiteral("BoxScoreHint"), tr("*Double click to get Profile!"), layout.profileHint, 11,
          true);
    return BoxScoreRules::title(game.date, game.home, game.away);
}

BoxScoreWindow::Game BoxScoreWindow::readGame(qint64 gameKey)
{
    Game game;
    const ResultSet rows = shell_.session().database().read().query(BoxScoreQueries::header(gameKey));
    if (rows.isEmpty()) return game;
    game.found = true;
    game.digits = BoxScoreQueries::seasonDigits(rows.value(0, 0).toString());
    game.date = rows.value(0, 2).toDate();
    game.home = rows.value(0, 3).toString();
    game.away = rows.value(0, 4).toString();
    return game;
}

void BoxScoreWindow::buildQuarters(QWidget* panel, const Game& game, qint64 gameKey)
{
    GridStyle style = DetailGrid::style(shell_.grids().fixedColor());
    style.rowHeight = 20;
    style.titleRowHeight = 0;
    style.boldFont = true;
    style.indicatorWidth = 0;
    QTableView* grid = GridView::create(panel, QStringLiteral("BoxScoreQuarters"), style, QRect(123, 10, 288, 44));
    if (!game.found) return;
    auto shown = GridView::show(grid, shell_.session().database().read().query(
                                            BoxScoreQueries::quarters(game.digits, gameKey, game.home, game.away)));
    GridView::setColumnWidth(grid, 0, 100);
    for (int c = 1; c <= 6; ++c) GridView::setColumnWidth(grid, c, 30);
    for (const int c : {7, 8}) GridView::setColumnWidth(grid, c, 0);
    ResultSetModel* model = GridView::model(grid);
    const QColor shade = GridColors::fromBgrValue(16382199);
    for (int c = 0; c <= 6; ++c) model->setColumnColor(c, shade);
    for (int c = 1; c <= 6; ++c) model->setColumnAlignment(c, Qt::AlignHCenter);
}

QTableView* BoxScoreWindow::buildPlayers(QWidget* panel, const Game& game, qint64 gameKey, Side side)
{
    const bool home = side == Side::Home;
    const QString name = home ? QStringLiteral("BoxScoreHomePlayers") : QStringLiteral("BoxScoreAwayPlayers");
    const QRect place(BoxScoreLayout::kGridLeft, BoxScoreLayout::kGridTop, BoxScoreLayout::kGridWidth, 200);
    QTableView* grid = GridView::create(panel, name, DetailGrid::style(shell_.grids().fixedColor()), place);
    DetailOpeners::openProfiles(shell_, grid);
    GridView::model(grid)->setCellRule(&BoxScoreRules::starterStyle);
    if (!game.found) return grid;
    GridView::show(grid, shell_.session().database().read().query(
                               BoxScoreQueries::players(game.digits, gameKey, home ? game.home : game.away, side)));
    GridView::setColumnWidth(grid, 0, 99);
    GridView::setColumnWidth(grid, 1, 27);
    for (const int c : {2, 3, 4}) GridView::setColumnWidth(grid, c, 50);
    for (int c = 5; c <= 11; ++c) GridView::setColumnWidth(grid, c, 27);
    for (const int c : {12, 13}) GridView::setColumnWidth(grid, c, 0);
    return grid;
}

QTableView* BoxScoreWindow::buildTotals(QWidget* panel, const Game& game, qint64 gameKey, Side side,
                                        QTableView* players, QLabel* percentages)
{
    const bool home = side == Side::Home;
    GridStyle style = DetailGrid::style(shell_.grids().fixedColor());
    const QColor background = GridColors::fromBgrValue(15461617);
    style.background = background;
    style.rowHeight = 20;
    style.titleRowHeight = 0;
    const QString name = home ? QStringLiteral("BoxScoreHomeTotals") : QStringLiteral("BoxScoreAwayTotals");
    const QRect place(BoxScoreLayout::kTotalsLeft, 0, 0, BoxScoreLayout::kTotalsHeight);
    QTableView* grid = GridView::create(panel, name, style, place);
    if (!game.found) return grid;
    auto shown = GridView::show(grid, shell_.session().database().read().query(
                                            BoxScoreQueries::totals(game.digits, gameKey, home ? game.home : game.away, side)));
    // The sums stand under Min ... Pts of the players; the percentages lie beyond the width.
    ResultSetModel* model = GridView::model(grid);
    for (int k = 0; k <= 10; ++k) {
        GridView::setColumnWidth(grid, k, GridView::columnWidth(players, k + 1));
        model->setColumnAlignment(k, Qt::AlignHCenter);
    }
    for (int c = 0; c < model->columnCount(); ++c) model->setColumnColor(c, background);
    if (!shown->isEmpty() && shown->fieldCount() >= 14)
        percentages->setText(BoxScoreRules::percentages(shown->value(0, 11).toDouble(), shown->value(0, 12).toDouble(),
                                                        shown->value(0, 13).toDouble()));
    percentages->adjustSize();
    return grid;
}

} // namespace zorvex
