#include "fantasy/FantasyResultGrids.h"

#include "app/Shell.h"
#include "app/DetailOpeners.h"
#include "fantasy/FantasyRatingEngine.h"
#include "fantasy/FantasySummary.h"
#include "grid/GridView.h"

#include <QTableView>

namespace zorvex::FantasyResultGrids {

GridStyle style()
{
    GridStyle style;
    style.rowHeight = 17;
    // The grid's own title row as tall as the title strip laid over it, so that no row hides
    // under the strip.
    style.titleRowHeight = 22;
    style.fontPixelSize = 11;
    return style;
}

void showRating(Shell& shell, QTableView* grid, int slot, FantasyPassResult& result)
{
    GridView::show(grid, std::move(result.rows));
    for (int c = 0; c < int(result.layout.widths.size()); ++c) GridView::setColumnWidth(grid, c, result.layout.widths[c]);
    shell.grids().Magic(grid, slot,
                        {.scrollBarGap = true, .titleHeight = 22, .columnSpec = result.layout.columnSpec,
                         .sortTitle = QStringLiteral("PFM")});
}

void showSummary(Shell& shell, QTableView* grid, int slot, const FantasySummary& summary, int playerWidth,
                 int categoryWidth)
{
    const auto rows = GridView::show(grid, summary.row());
    const auto markers = summary.markers();
    for (int f = 0; f < int(markers.size()); ++f)
        if (!markers[f].isEmpty()) rows->setColorMarker(f, markers[f]);
    const auto widths = summary.widths(playerWidth, categoryWidth);
    for (int c = 0; c < int(widths.size()); ++c) GridView::setColumnWidth(grid, c, widths[c]);
    shell.grids().Magic(grid, slot,
                        {.scrollBarGap = false, .titleHeight = 22, .columnSpec = summary.columnSpec(),
                         .sortTitle = QStringLiteral("PFM")});
}

void showGames(Shell& shell, const QTableView* rated, QTableView* games, int slot, const std::vector<int>& widths)
{
    const auto player = DetailOpeners::currentValue(rated, QStringLiteral("PADR"));
    if (!player) return;
    const auto rows =
        GridView::show(games, shell.session().database().read().query(fantasyGamesList(shell.context(), *player)));
    for (const int f : {11, 12, 15, 16}) rows->setColorMarker(f, QStringLiteral("$EBECF1"));
    std::vector<int> all = widths;
    all.insert(all.end(), 15, 30);
    all.push_back(0);
    for (int c = 0; c < int(all.size()); ++c) GridView::setColumnWidth(games, c, all[c]);
    shell.grids().Magic(games, slot,
                        {.scrollBarGap = true, .titleHeight = 22,
                         .columnSpec = QStringLiteral(
                             "Date!Player!Team!WTeam!Min!FPM!FPA!3PM!3PA!FTM!FTA!OR!TR!Ast!TOs!Stl!Blk!PF!Pts!xxx!"),
                         .sortTitle = {}});
    if (rows->rowCount() > 0) games->setCurrentIndex(games->model()->index(rows->rowCount() - 1, 0));
}

} // namespace zorvex::FantasyResultGrids
