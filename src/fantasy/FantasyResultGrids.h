#pragma once

#include "grid/GridStyle.h"

#include <vector>

class QTableView;

namespace zorvex {

class FantasySummary;
class ViewHost;
struct FantasyPassResult;

// How the fantasy sub-tabs show a rating run: the rated players, a team's summary row under
// them, and the games list of a clicked player.
namespace FantasyResultGrids {

// Rows 17 pixels high under 22-pixel titles.
GridStyle style();
// The rows of the pass with their widths, formats and markers, titled and sorted on PFM.
void showRating(ViewHost& host, QTableView* grid, int slot, FantasyPassResult& result);
// The summary row, its columns under the rating grid's columns (no sort).
void showSummary(ViewHost& host, QTableView* grid, int slot, const FantasySummary& summary, int playerWidth,
                 int categoryWidth);
// Every box-score line of the player of the rated grid's current row, the last one current.
// widths: date, player, team, opponent (the figures are 30 each, the game key hidden).
void showGames(ViewHost& host, const QTableView* rated, QTableView* games, int slot, const std::vector<int>& widths);

} // namespace FantasyResultGrids

} // namespace zorvex
