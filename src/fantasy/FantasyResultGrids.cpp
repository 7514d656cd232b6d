/*
 * Fills the fantasy result grids from a rating run: the rated players with the engine's column
 * widths, the team's summary row with its colour markers, and the box-score lines of one player.
 * Each function follows the same order. It hands the rows to GridView::show, sets the column
 * widths, and then calls the host's Magic with a 22-pixel title and a column spec, so the widths
 * are set before that call. showGames reads the rated grid's current row first and queries the
 * league only when that row gives a player.
 */
#include "fantasy/FantasyResultGrids.h"

#include "app/ViewHost.h"
#include "app/DetailOpeners.h"
#include "models/FantasyRatingEngine.h"
#include "models/FantasySummary.h"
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

void showRating(ViewHost& host, QTableView* grid, int slot, FantasyPassResult& result)
{
    // The pass's rows are moved into the grid, so result.rows must not be read after this call;
    // FantasyTeamRating::rate builds its summary from them before it calls here.
    GridView::show(grid, std::move(result.rows));
    for (int c = 0; c < int(result.layout.widths.size()); ++c) GridView::setColumnWidth(grid, c, result.layout.widths[c]);
    host.grids().Magic(grid, slot,
                        {.scrollBarGap = true, .titleHeight = 22, .columnSpec = result.layout.columnSpec,
                         .sortTitle = QStringLiteral("PFM")});
}

void showSummary(ViewHost& host, QTableView* grid, int slot, const FantasySummary& summary, int playerWidth,
                 int categoryWidth)
{
    const auto rows = GridView::show(grid, summary.row());
    const auto markers = summary.markers();
    // Markers are indexed by field, and an empty marker leaves that field without a colour marker.
    for (int f = 0; f < int(markers.size()); ++f)
        if (!markers[f].isEmpty()) rows->setColorMarker(f, markers[f]);
    // The summary widths come from the rating grid's player and category widths, so the summary's
    // columns stand under the rated grid's columns.
    const auto widths = summary.widths(playerWidth, categoryWidth);
    for (int c = 0; c < int(widths.size()); ++c) GridView::setColumnWidth(grid, c, widths[c]);
    host.grids().Magic(grid, slot,
                        {.scrollBarGap = false, .titleHeight = 22, .columnSpec = summary.columnSpec(),
                         .sortTitle = QStringLiteral("PFM")});
}

void showGames(ViewHost& host, const QTableView* rated, QTableView* games, int slot, const std::vector<int>& widths)
{
    // When the current row gives no PADR value, the games grid keeps whatever it showed before.
    const auto player = DetailOpeners::currentValue(rated, QStringLiteral("PADR"));
    if (!player) return;
    ResultSet shown;
    host.runOnLeague([&](LeagueSession& league) {
        shown = FantasyRatingEngine(league.database().read(), host.context()).playerGames(*player);
    });
    const auto rows = GridView::show(games, std::move(shown));
    std::vector<int> all = widths;
    // The caller's widths cover the leading columns; fifteen 30-pixel figure columns and one
    // zero-width key follow. For example, four widths give twenty entries, matching the twenty
    // titles of the spec below.
    all.insert(all.end(), 15, 30);
    all.push_back(0);
    for (int c = 0; c < int(all.size()); ++c) GridView::setColumnWidth(games, c, all[c]);
    host.grids().Magic(games, slot,
                        {.scrollBarGap = true, .titleHeight = 22,
                         .columnSpec = QStringLiteral(
                             "Date!Player!Team!WTeam!Min!FPM!FPA!3PM!3PA!FTM!FTA!OR!TR!Ast!TOs!Stl!Blk!PF!Pts!xxx!"),
                         .sortTitle = {}});
    // Makes the last line, column 0, current; an empty result leaves no current row.
    if (rows->rowCount() > 0) games->setCurrentIndex(games->model()->index(rows->rowCount() - 1, 0));
}

} // namespace zorvex::FantasyResultGrids
