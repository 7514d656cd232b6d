#pragma once

#include "data/ResultSet.h"
#include "league/FantasyQueries.h"

#include <QString>
#include <vector>

namespace zorvex {

class FantasySummary;

// Two rosters' summaries set against each other category by category, as a head-to-head week
// is scored: in every rated category the higher figure wins (turnovers: the lower), and the
// roster that wins more categories wins the match-up.
class FantasyCategoryVerdict {
public:
    struct Line {
        QString label;
        QString first;
        QString second;
        int winner = 0;  // 1 or 2; 0 for a tie
    };

    FantasyCategoryVerdict(const FantasyPlan& plan, const FantasySummary& first, const FantasySummary& second);

    const std::vector<Line>& lines() const { return lines_; }
    int wins(int roster) const { return roster == 1 ? firstWins_ : secondWins_; }

    // One row per rated category (category, roster 1, roster 2, winner "1]", "2]" or "="), then
    // the row of categories won.
    ResultSet table() const;
    static QString winnerText(int winner);

private:
    std::vector<Line> lines_;
    int firstWins_ = 0;
    int secondWins_ = 0;
};

} // namespace zorvex
