/*
 * Combines per-season results into one span. standings adds each team's sums over all seasons into
 * SQL-like Sum accumulators keyed by team name. It then orders the teams by share of wins and
 * builds rows in the lineStandingsFields layout. gameList puts every season's game rows under the
 * first season's field names and orders them by game key, highest first. Both are static and keep
 * no state between calls.
 */
#include "models/SeasonSpanResults.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zorvex {

namespace {

// A sum as SQL keeps it: Null until a value is added; whole while every value is.
struct Sum {
    // Stays empty until the first non-Null value, so a team whose field is always Null or absent
    // reports Null rather than 0.
    std::optional<double> total;
    bool whole = true;

    void add(const Value& v)
    {
        if (v.isNull()) return;
        total = total.value_or(0) + v.toDouble();
        // One fractional value makes the sum fractional from then on: 3 and 4 give the integer 7,
        // while 3 and 4.5 give 7.5.
        whole = whole && v.isInteger();
    }
    Value value() const
    {
        if (!total) return {};
        return whole ? Value(std::int64_t(*total)) : Value(*total);
    }
    // The average of the values summed here, count of them: Null for none.
    Value over(const Sum& count) const
    {
        // A Null or zero count yields Null; margins summed to 42 over counts of 3 and 2 give 42 /
        // 5 = 8.4.
        const double n = count.total.value_or(0);
        return !total || n == 0 ? Value() : Value(*total / n);
    }
};

struct TeamSums {
    Sum games, won, lost, pushes, margin, margins, own, owns, other, others;
};

// The share of wins that orders the table; Null (last) without a decided game.
std::optional<double> share(const TeamSums& t)
{
    // Both wins and losses must have been summed; 10 won and 5 lost give 10 / 15 = 0.667, which
    // the row shows as 66.7.
    if (!t.won.total || !t.lost.total) return std::nullopt;
    const double decided = *t.won.total + *t.lost.total;
    if (decided == 0) return std::nullopt;
    return *t.won.total / decided;
}

} // namespace

ResultSet SeasonSpanResults::standings(const std::vector<ResultSet>& seasonSums, LineMeasure measure)
{
    std::map<QString, TeamSums> teams;
    for (const ResultSet& season : seasonSums) {
        const int team = season.fieldIndex(QStringLiteral("Team"));
        // A season without a Team field adds nothing.
        if (team < 0) continue;
        // Field positions in the same order as the sums below; a field a season lacks is -1 and
        // leaves that sum untouched.
        const int f[] = {season.fieldIndex("G"),  season.fieldIndex("W"),  season.fieldIndex("L"),
                         season.fieldIndex("P"),  season.fieldIndex("M"),  season.fieldIndex("MN"),
                         season.fieldIndex("A"),  season.fieldIndex("AN"), season.fieldIndex("B"),
                         season.fieldIndex("BN")};
        for (int r = 0; r < season.rowCount(); ++r) {
            // operator[] creates the team on its first row, so a team seen in any season gets a
            // row.
            TeamSums& t = teams[season.value(r, team).toString()];
            Sum* sums[] = {&t.games, &t.won, &t.lost, &t.pushes, &t.margin, &t.margins,
                           &t.own,   &t.owns, &t.other, &t.others};
            for (int k = 0; k < 10; ++k)
                if (f[k] >= 0) sums[k]->add(season.value(r, f[k]));
        }
    }
    std::vector<std::pair<QString, TeamSums>> ordered(teams.begin(), teams.end());
    // The stable sort runs over the map's name order, so teams of equal share stay in name order;
    // a team without a share sorts after every team that has one.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) {
        const auto a = share(x.second), b = share(y.second);
        return a && (!b || *a > *b);
    });
    std::vector<std::vector<Value>> rows;
    rows.reserve(ordered.size());
    for (const auto& [name, t] : ordered) {
        const std::optional<double> part = share(t);
        rows.push_back({name, t.games.value(), t.won.value(), t.lost.value(), t.pushes.value(),
                        part ? Value(100 * *part) : Value(), t.margin.over(t.margins), t.own.over(t.owns),
                        t.other.over(t.others)});
    }
    return ResultSet(lineStandingsFields(measure), std::move(rows));
}

ResultSet SeasonSpanResults::gameList(const std::vector<ResultSet>& seasons)
{
    // With no seasons there is neither a field list nor rows, so the result is empty.
    if (seasons.empty()) return {};
    std::vector<std::vector<Value>> rows;
    for (const ResultSet& season : seasons)
        for (int r = 0; r < season.rowCount(); ++r) rows.push_back(season.row(r));
    // The key is looked up in the first season only, and every season's rows are indexed by that
    // layout.
    const int key = seasons.front().fieldIndex(QStringLiteral("GKEY"));
    if (key >= 0)
        std::stable_sort(rows.begin(), rows.end(), [key](const auto& x, const auto& y) {
            return Value::compare(x[key], y[key]) > 0;
        });
    return ResultSet(seasons.front().fieldNames(), std::move(rows));
}

} // namespace zorvex
