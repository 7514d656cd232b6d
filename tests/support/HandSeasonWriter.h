#pragma once

// Writes a third season into a copy of the hand-made league: its tables made, the rows written
// in one transaction, the indexes added.

#include <QString>

#include <functional>

namespace zorvex::testviews {

// Runs one statement; throws DatabaseError with SQLite's message.
using HandStatement = std::function<void(const QString& sql)>;

// Opens the league file, makes the season-3 tables and runs `rows` inside a transaction.
void writeHandSeason(const QString& leagueFile, const std::function<void(const HandStatement& exec)>& rows);

} // namespace zorvex::testviews
