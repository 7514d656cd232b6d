#pragma once

#include "demo/BoxScore.h"

#include <QString>
#include <vector>

namespace zorvex {

// One value of a table row, typed as it is stored.
struct SqlCell {
    enum class Kind { Integer, Real, Text };
    Kind kind = Kind::Integer;
    qint64 integer = 0;
    double real = 0.0;
    QString text;

    static SqlCell of(qint64 v) { return {Kind::Integer, v, 0.0, {}}; }
    static SqlCell ofReal(double v) { return {Kind::Real, 0, v, {}}; }
    static SqlCell of(const QString& v) { return {Kind::Text, 0, 0.0, v}; }
};

// The rows of the three season tables for a game, values in the tables' column order. The
// league file and the refresh pages are both written from these, so they cannot disagree.
class SeasonRows {
public:
    static std::vector<SqlCell> player(const GameRecord& game, const PlayerLine& line);
    static std::vector<SqlCell> team(const GameRecord& game, const TeamLine& line);
    static std::vector<SqlCell> line(const GameRecord& game, const LineRow& row);

    // The values as SQL literals, comma separated: 12,'J.O''Bryant',34.
    static QString literals(const std::vector<SqlCell>& cells);
};

} // namespace zorvex
