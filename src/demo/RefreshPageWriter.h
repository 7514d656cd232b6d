#pragma once

#include "demo/BoxScore.h"

#include <QString>
#include <QStringList>

namespace zorvex {

// The refresh page of a game that is played but not loaded yet: an HTML document titled
// "Qorb" that carries records "K:###(payload)###": kind 0 a whole SQL statement, kind 1 a
// player box-score row, 2 a team box-score row, 3 a line row, values as SQL literals in the
// tables' column order.
class RefreshPageWriter {
public:
    // The page; `statements` go first as kind 0 records, then the team rows, the player
    // rows and the line rows. `caption` is a heading for people reading the page.
    static QString page(const GameRecord& game, const QStringList& statements, const QString& caption);
    // One record. Throws std::invalid_argument when the payload holds a character that a
    // browser rewrites in markup or the end marker, because the loader would read it wrongly.
    static QString record(char kind, const QString& payload);
    // Writes the page to <folder>/<key>.html; throws std::runtime_error when it cannot.
    static void save(const QString& folder, int key, const QString& html);
};

} // namespace zorvex
