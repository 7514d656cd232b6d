#pragma once

#include "models/FantasySummary.h"

#include <QPoint>
#include <QStringList>
#include <optional>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace zorvex {

class FantasyRatingPanel;
class ViewHost;

// What the team statistics and comparison sub-tabs share: a roster rated by the engine with its
// summary row, and the pieces of their left column.
namespace FantasyTeamRating {

// Where the grids of the two sub-tabs lie: right of the left column, as wide as the ranking's.
constexpr int kGridLeft = 192;
constexpr int kGridWidth = 824;
// A summary grid: its title row and its one row whole.
constexpr int kSummaryHeight = 42;

struct Grids {
    QTableView* rated;
    int ratedSlot;
    QTableView* summary;
    int summarySlot;
};

// Rates the roster lines with the panel (reserve lines drop out) into the rated grid and puts
// the team's summary, named by the caption, under it. An empty roster does nothing (nullopt).
std::optional<FantasySummary> rate(ViewHost& host, const FantasyRatingPanel& panel, const QStringList& roster,
                                   bool projecting, const Grids& grids, const QString& caption);

// The left column: the team store page and the rating panel page, 186 pixels wide.
QTabWidget* sidePages(QWidget* parent, QWidget* store, FantasyRatingPanel* panel, const QString& name);
// The "Просмотр" button above the grids' right end.
QPushButton* runButton(QWidget* parent, const QString& name);
// The "Projecting :" panel at `at`: its check box (returned) and date edit, both disabled.
QCheckBox* projectingPanel(QWidget* parent, const QString& checkName, const QString& dateName, const QPoint& at);

} // namespace FantasyTeamRating

} // namespace zorvex
