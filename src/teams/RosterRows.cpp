/*
 * Turns the roster result set into CourtPlayer rows in result order. Each field is looked up once
 * by name, and missing optional fields are left at their defaults.
 */
#include "teams/RosterRows.h"

#include "data/ResultSet.h"

namespace zorvex {

std::vector<CourtPlayer> RosterRows::courtPlayers(const ResultSet& rows)
{
    std::vector<CourtPlayer> players;
    const int text = rows.fieldIndex(QStringLiteral("c1"));
    const int eff = rows.fieldIndex(QStringLiteral("c14"));
    const int height = rows.fieldIndex(QStringLiteral("c15"));
    const int weight = rows.fieldIndex(QStringLiteral("c16"));
    const int born = rows.fieldIndex(QStringLiteral("c17"));
    std::array<int, 5> flags{};
    for (int i = 0; i < 5; ++i) flags[i] = rows.fieldIndex(QStringLiteral("p%1").arg(i + 1));
    // Without c1 or c14 no rows are read at all.
    if (text < 0 || eff < 0) return players;
    for (int r = 0; r < rows.rowCount(); ++r) {
        CourtPlayer p;
        p.text = rows.value(r, text).toString();
        p.eff = rows.value(r, eff).toDouble();
        // A missing p field counts as 0, meaning that position is not flagged.
        for (int i = 0; i < 5; ++i) p.flags[i] = flags[i] < 0 ? 0 : int(rows.value(r, flags[i]).toInt());
        if (height >= 0) p.height = rows.value(r, height).toString();
        if (weight >= 0) p.weight = rows.value(r, weight).toString();
        // Without c17 the date stays invalid, and CourtPlacement::age() then gives 0.
        if (born >= 0) p.born = rows.value(r, born).toDate();
        players.push_back(p);
    }
    return players;
}

} // namespace zorvex
