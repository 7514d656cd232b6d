/*
 * Computes per-category z-scores for a rating run in two passes. readTotals turns the totals
 * query's rows into FantasyPlayerTotals. The constructor keeps the regulars and calls spreadsOf
 * for means, population deviations and percentage ratios, then ranks the regulars by their
 * first-pass total. It cuts that ranking to the pool, recomputes the spreads over the pool and
 * stores every player's scores. value and scale put each category in the base's unit, and score
 * turns values into z's.
 */
#include "models/FantasyZScores.h"

#include <algorithm>
#include <cmath>

namespace zorvex {

namespace {

// Category position whose z is negated, so fewer turnovers score higher.
constexpr int kTurnovers = 13;
// The columns of the totals query after PADR, GMS and MNS, as category positions: every
// category but the three percentages, which are made of their made and attempted columns.
constexpr std::array<int, 15> kSumPositions{0, 1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17};

double scale(const FantasyPlayerTotals& player, FantasyBase base)
{
    switch (base) {
    case FantasyBase::PerGame: return player.games > 0 ? 1.0 / player.games : 0.0;
    // Per minute scales to 36 minutes, e.g. 720 minutes gives 0.05; no games or minutes gives 0,
    // so every value is 0 rather than a division by zero.
    case FantasyBase::PerMinute: return player.minutes > 0 ? 36.0 / player.minutes : 0.0;
    case FantasyBase::Summary: return 1.0;
    }
    return 1.0;
}

} // namespace

bool FantasyZScores::isPercentage(int category) { return category == 2 || category == 5 || category == 8; }

double FantasyZScores::value(const FantasyPlayerTotals& player, int category, FantasyBase base, double ratio)
{
    const double factor = scale(player, base);
    // A counting category is its sum times the factor, e.g. 300 points over 20 games per game is
    // 15.
    if (!isPercentage(category)) return player.sums[category] * factor;
    // The made and attempted columns stand right before their percentage.
    const double made = player.sums[category - 2];
    const double attempted = player.sums[category - 1];
    // Without attempts a player has no impact either way.
    if (attempted <= 0) return 0.0;
    // Impact is extra made shots above the ratio, e.g. 5 of 10 per game against 0.45 gives 10 ×
    // (0.5 − 0.45) = 0.5.
    return attempted * factor * (made / attempted - ratio);
}

std::vector<FantasyPlayerTotals> FantasyZScores::readTotals(const ResultSet& rows)
{
    std::vector<FantasyPlayerTotals> players;
    players.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        FantasyPlayerTotals totals;
        totals.player = rows.value(r, 0).toInt();
        totals.games = int(rows.value(r, 1).toInt());
        totals.minutes = rows.value(r, 2).toDouble();
        // Fields 0 to 2 are player, games and minutes; the loop stops at the field count, so a
        // narrower result leaves the remaining sums at 0.
        for (int s = 0; s < int(kSumPositions.size()) && 3 + s < rows.fieldCount(); ++s)
            totals.sums[kSumPositions[s]] = rows.value(r, 3 + s).toDouble();
        players.push_back(totals);
    }
    return players;
}

FantasyZScores::Spreads FantasyZScores::spreadsOf(const std::vector<const FantasyPlayerTotals*>& group) const
{
    Spreads spreads{};
    // An empty group leaves every deviation 0, so score skips every category and all z's are 0.
    if (group.empty()) return spreads;
    for (int c = 0; c < FantasyCategoryCount; ++c) {
        if (!rated_[c]) continue;
        Spread& spread = spreads[c];
        if (isPercentage(c)) {
            // The group's own percentage, from its made and attempted figures in the base's unit.
            double made = 0, attempted = 0;
            for (const FantasyPlayerTotals* p : group) {
                made += p->sums[c - 2] * scale(*p, base_);
                attempted += p->sums[c - 1] * scale(*p, base_);
            }
            // The group's ratio weights each player by his own scale, so it is the group's
            // percentage in the base's unit.
            spread.ratio = attempted > 0 ? made / attempted : 0.0;
        }
        double sum = 0;
        for (const FantasyPlayerTotals* p : group) sum += value(*p, c, base_, spread.ratio);
        spread.mean = sum / double(group.size());
        double squares = 0;
        for (const FantasyPlayerTotals* p : group) {
            const double d = value(*p, c, base_, spread.ratio) - spread.mean;
            squares += d * d;
        }
        // Population deviation: the square sum is divided by n, not n − 1.
        spread.deviation = std::sqrt(squares / double(group.size()));
    }
    return spreads;
}

FantasyPlayerZ FantasyZScores::score(const FantasyPlayerTotals& player, const Spreads& spreads) const
{
    FantasyPlayerZ scores;
    for (int c = 0; c < FantasyCategoryCount; ++c) {
        const Spread& spread = spreads[c];
        // A category in which every player of the pool is alike tells no one apart.
        if (!rated_[c] || !(spread.deviation > 1e-12)) continue;
        const double z = (value(player, c, base_, spread.ratio) - spread.mean) / spread.deviation;
        scores.z[c] = c == kTurnovers ? -z : z;
        scores.total += scores.z[c];
    }
    return scores;
}

FantasyZScores::FantasyZScores(const std::array<bool, FantasyCategoryCount>& rated, FantasyBase base,
                               int poolSize, const std::vector<FantasyPlayerTotals>& players)
    : rated_(rated), base_(base)
{
    // Pointers into players are used only inside the constructor; pool_ keeps ids, not pointers.
    std::vector<const FantasyPlayerTotals*> regulars;
    for (const FantasyPlayerTotals& p : players)
        if (p.games >= kMinGames) regulars.push_back(&p);

    // First pass: the regulars against each other; the best of them make the pool.
    const Spreads first = spreadsOf(regulars);
    std::vector<std::pair<double, const FantasyPlayerTotals*>> ranked;
    ranked.reserve(regulars.size());
    for (const FantasyPlayerTotals* p : regulars) ranked.emplace_back(score(*p, first).total, p);
    // Equal totals are ordered by ascending player id, so the pool cut is deterministic.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->player < b.second->player;
    });
    // A poolSize of 0 or less keeps every regular in the pool.
    if (poolSize > 0 && int(ranked.size()) > poolSize) ranked.resize(poolSize);
    std::vector<const FantasyPlayerTotals*> poolPlayers;
    for (const auto& [total, p] : ranked) {
        poolPlayers.push_back(p);
        pool_.push_back(p->player);
    }

    const Spreads spreads = spreadsOf(poolPlayers);
    // Every player, including those under kMinGames, is scored against the pool's spreads.
    for (const FantasyPlayerTotals& p : players) scores_.insert(p.player, score(p, spreads));
}

} // namespace zorvex
