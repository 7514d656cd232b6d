#pragma once

#include "data/ResultSet.h"
#include "league/FantasyQueries.h"

#include <QHash>
#include <array>
#include <vector>

namespace zorvex {

// One player's sums over the games a run rates.
struct FantasyPlayerTotals {
    qint64 player = 0;
    int games = 0;
    double minutes = 0;
    std::array<double, FantasyCategoryCount> sums{};  // by category position; the percentages stay 0
};

// A player's z-score per rated category (0 for the others) and their sum.
struct FantasyPlayerZ {
    std::array<double, FantasyCategoryCount> z{};
    double total = 0;
};

// The z-scores of a rating run, measured against the players a fantasy league actually rosters.
//
// A first pass scores every player with at least kMinGames games against all of them; the best
// poolSize of that pass (a league's teams times its roster size) make the pool, and every player
// is then scored against the pool's means and population deviations. A counting category scores
// (value - mean) / deviation, turnovers with the sign turned; a percentage scores its impact,
// attempts x (percentage - the pool's made / attempted), scaled the same way. Values are per game,
// per 36 minutes or season totals, as the base says.
class FantasyZScores {
public:
    static constexpr int kMinGames = 3;
    static constexpr int kDefaultPool = 12 * 13;

    FantasyZScores(const std::array<bool, FantasyCategoryCount>& rated, FantasyBase base, int poolSize,
                   const std::vector<FantasyPlayerTotals>& players);

    // The totals of every player in the rows of FantasyPoolQueries::playerTotals.
    static std::vector<FantasyPlayerTotals> readTotals(const ResultSet& rows);

    // The scores of a player; all zero for a player the totals did not hold.
    FantasyPlayerZ of(qint64 player) const { return scores_.value(player); }
    // The players of the pool, best first.
    const std::vector<qint64>& pool() const { return pool_; }

    // The value a category is scored on: the scaled figure, or for a percentage the impact
    // against the ratio made / attempted.
    static double value(const FantasyPlayerTotals& player, int category, FantasyBase base, double ratio);
    static bool isPercentage(int category);

private:
    struct Spread {
        double mean = 0;
        double deviation = 0;
        double ratio = 0;  // made / attempted, percentages only
    };
    using Spreads = std::array<Spread, FantasyCategoryCount>;

    Spreads spreadsOf(const std::vector<const FantasyPlayerTotals*>& group) const;
    FantasyPlayerZ score(const FantasyPlayerTotals& player, const Spreads& spreads) const;

    std::array<bool, FantasyCategoryCount> rated_;
    FantasyBase base_;
    QHash<qint64, FantasyPlayerZ> scores_;
    std::vector<qint64> pool_;
};

} // namespace zorvex
