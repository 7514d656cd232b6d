/*
 * Turns a player's game rows into chart data. of picks the charted field and averages it over all
 * rows. It then builds one labelled point per game, from the latest back. opponentCode, title and
 * markText supply the texts.
 */
#include "playerstats/PlayerChart.h"

#include "data/ResultSet.h"
#include "grid/TeamCodes.h"

namespace zorvex {

namespace {

// Fields of a chart row by position.
enum Field {
    // Positions 0 and 6 (player and game key in the header's order) are not read here.
    Points = 1,
    Opponent = 2,
    Date = 3,
    Rebounds = 4,
    Assists = 5,
    FieldGoalsMade = 7,
    Minutes = 8,
    OwnScore = 9,
    OpponentScore = 10,
    FieldGoalsTried = 11,
    OffensiveRebounds = 12,
    Turnovers = 13,
};

int valueField(PlayerChart::Value value)
{
    switch (value) {
    case PlayerChart::Value::Rebounds: return Rebounds;
    case PlayerChart::Value::Assists: return Assists;
    case PlayerChart::Value::Points: break;
    }
    // Points reads the points field.
    return Points;
}

QString detail(const ResultSet& rows, int row, PlayerChart::Value value)
{
    const auto text = [&](int field) { return rows.displayText(row, field); };
    switch (value) {
    case PlayerChart::Value::Rebounds: return "m, OReb:" + text(OffensiveRebounds);
    case PlayerChart::Value::Assists: return "m, TO:" + text(Turnovers);
    case PlayerChart::Value::Points: break;
    }
    // Each detail starts with "m" to close the minutes before it: "(34m,7-15)" for points, "(34m,
    // OReb:3)" for rebounds.
    return "m," + text(FieldGoalsMade) + "-" + text(FieldGoalsTried);
}

} // namespace

PlayerChart PlayerChart::of(const ResultSet& rows, Value value)
{
    PlayerChart chart;
    // Fewer than 14 fields cannot hold Turnovers, so the chart stays empty with an average of 0.
    if (rows.fieldCount() <= Turnovers) return chart;
    const int field = valueField(value);
    qint64 sum = 0;
    for (int r = 0; r < rows.rowCount(); ++r) sum += rows.value(r, field).toInt();
    // The 0.001 keeps the divisor above zero: 75 points over 3 games give 75 / 3.001 ≈ 24.99, and
    // no games give 0.
    chart.average_ = double(sum) / (rows.rowCount() + 0.001);

    // The latest game first.
    for (int r = rows.rowCount() - 1, k = 1; r >= 0; --r, ++k) {
        const auto text = [&](int f) { return rows.displayText(r, f); };
        // Three lines: the date, the opponent's code with the score, then the minutes and detail
        // in parentheses.
        const QString label = text(Date) + "\n " + opponentCode(rows.value(r, Opponent).toString()) + " " +
                              text(OwnScore) + "-" + text(OpponentScore) + "\n(" + text(Minutes) +
                              detail(rows, r, value) + ")\n";
        chart.points_.push_back({k, double(rows.value(r, field).toInt()), label});
    }
    return chart;
}

QString PlayerChart::opponentCode(const QString& team)
{
    // An unlisted "Springfield" shows as "SPR".
    return TeamCodes::listed(team).value_or(team.left(3).toUpper());
}

QString PlayerChart::title(const QString& player, const QString& team)
{
    return "<-------" + player + " (" + team + ")" + "-------|";
}

// The label ends with a newline, so the value sits on its own line under it.
QString PlayerChart::markText(const Point& point) { return point.label + QString::number(point.y); }

} // namespace zorvex
