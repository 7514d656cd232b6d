#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zorvex {

// The search of the player table: walks the rows from the first; a row whose name holds the
// search text anywhere (without regard to case: "quinn" finds "Ray Quinn [PG] ") becomes the
// current row and the user is asked whether to go on. No stops there; after the last row the
// walk returns to the first row.
class PlayerSearch {
public:
    // Called with each matching row (already made current); true continues the walk.
    using AskContinue = std::function<bool(int row)>;

    // Returns the row the walk ends on: the matching row where the user said no, else 0
    // (the first row; -1 when there are no rows). An empty search text finds nothing and
    // leaves the selection where it was (returns nothing).
    static std::optional<int> run(const QStringList& names, const QString& text, const AskContinue& askContinue);
    static bool matches(const QString& name, const QString& text);
    // Whether any row matches (an empty text matches none).
    static bool found(const QStringList& names, const QString& text);
};

} // namespace zorvex
