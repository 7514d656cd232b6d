#pragma once

#include <QString>
#include <optional>

class QTableView;

namespace zorvex {

class ViewHost;

// The shared double clicks that open detail windows from any grid over a ResultSetModel:
// a player list opens the profile of its row's PAdr, a game list the box score of its row's
// Gkey (field names in any case). A grid without the field, or without rows, opens nothing.
class DetailOpeners {
public:
    // The integer in the field of the grid's current row.
    static std::optional<qint64> currentValue(const QTableView* grid, const QString& field);

    static void DBGrid1DblClick(ViewHost& host, const QTableView* grid);
    static void DBGridEh20DblClick(ViewHost& host, const QTableView* grid);

    // Connects a grid's double click to one of the handlers above.
    static void openProfiles(ViewHost& host, QTableView* grid);
    static void openBoxScores(ViewHost& host, QTableView* grid);
};

} // namespace zorvex
