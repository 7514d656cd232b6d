/*
 * Sets two roster summaries against each other in the constructor. It keeps one Line for each
 * rated category and counts each roster's wins. table() then turns the lines and counts into a
 * four-column result set ending with a wins row.
 */
#include "models/FantasyCategoryVerdict.h"

#include "models/FantasySummary.h"

#include <QCoreApplication>

namespace zorvex {

namespace {

// The category index whose comparison is reversed, so that the lower figure wins.
constexpr int kTurnovers = 13;

// Returns 0 for equal figures, 1 when the first wins and 2 when the second wins. fewerWins flips
// the comparison: with first 3, second 5 and fewerWins true, (false) != true is true, giving 1.
int better(double first, double second, bool fewerWins)
{
    if (first == second) return 0;
    return (first > second) != fewerWins ? 1 : 2;
}

} // namespace

FantasyCategoryVerdict::FantasyCategoryVerdict(const FantasyPlan& plan, const FantasySummary& first,
                                               const FantasySummary& second)
{
    for (int c = 0; c < FantasyCategoryCount; ++c) {
        if (!plan.rated[c]) continue;
        Line line;
        line.label = fantasyCategories()[c].label;
        line.first = first.valueOf(line.label).trimmed();
        line.second = second.valueOf(line.label).trimmed();
        // The summaries' texts are what the user sees, so the verdict agrees with the grid.
        line.winner = better(line.first.toDouble(), line.second.toDouble(), c == kTurnovers);
        firstWins_ += line.winner == 1 ? 1 : 0;
        secondWins_ += line.winner == 2 ? 1 : 0;
        lines_.push_back(line);
    }
}

QString FantasyCategoryVerdict::winnerText(int winner)
{
    return winner == 1 ? QStringLiteral("1]") : winner == 2 ? QStringLiteral("2]") : QStringLiteral("=");
}

ResultSet FantasyCategoryVerdict::table() const
{
    std::vector<std::vector<Value>> rows;
    for (const Line& line : lines_)
        rows.push_back({Value(line.label), Value(line.first), Value(line.second), Value(winnerText(line.winner))});
    // The overall winner follows the same rule applied to the win counts: equal counts give "=".
    const int overall = firstWins_ == secondWins_ ? 0 : firstWins_ > secondWins_ ? 1 : 2;
    rows.push_back({Value(QCoreApplication::translate("FantasyCategoryVerdict", "Побед")), Value(firstWins_),
                    Value(secondWins_), Value(winnerText(overall))});
    return ResultSet({QStringLiteral("Cat"), QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("Win")},
                     std::move(rows));
}

} // namespace zorvex
