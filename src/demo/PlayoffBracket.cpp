/*
 * Runs a full playoff tournament from regular-season records. Teams are ranked with better and
 * laid out in bracket order, per conference or league-wide. Each round pairs neighbours into
 * series. Every game goes to the caller's PlayGame callback, whose returned winner key drives the
 * series counts. Winners keep their bracket place, conference champions meet in a final round, and
 * the last team left is returned.
 */
#include "demo/PlayoffBracket.h"

#include <algorithm>

namespace zorvex {

namespace {

// Whose home a game of a series is: true for the better-seeded team.
bool atHigherSeed(int length, int game)
{
    static const bool seven[] = {true, true, false, false, true, false, true};
    static const bool five[] = {true, true, false, false, true};
    static const bool three[] = {true, false, true};
    // Best of 7 runs 2-2-1-1-1 and best of 5 runs 2-2-1. Shorter series alternate, with game % 3
    // keeping the index in range.
    if (length >= 7) return seven[game];
    if (length >= 5) return five[game];
    return three[game % 3];
}

struct Series {
    StandingRow high, low;
    int length = 7;
    int winsHigh = 0, winsLow = 0;
    // Best of 7 needs 4 wins, and best of 5 needs 3.
    int needed() const { return length / 2 + 1; }
    bool done() const { return winsHigh >= needed() || winsLow >= needed(); }
    const StandingRow& winner() const { return winsHigh >= needed() ? high : low; }
};

} // namespace

bool PlayoffBracket::better(const StandingRow& a, const StandingRow& b)
{
    // Cross-multiplying compares win percentages without division. For 50-32 against 49-31, 50*80
    // = 4000 is less than 49*82 = 4018, so the 49-31 team ranks higher.
    const long long left = (long long)a.wins * (b.wins + b.losses);
    const long long right = (long long)b.wins * (a.wins + a.losses);
    if (left != right) return left > right;
    const int diffA = a.pointsFor - a.pointsAgainst, diffB = b.pointsFor - b.pointsAgainst;
    if (diffA != diffB) return diffA > diffB;
    return a.team < b.team;
}

std::vector<StandingRow> PlayoffBracket::ranked(const std::vector<StandingRow>& table, int conference)
{
    std::vector<StandingRow> rows;
    for (const StandingRow& r : table)
        if (conference == -2 ? r.conference >= 0 : r.conference == conference) rows.push_back(r);
    std::sort(rows.begin(), rows.end(), better);
    return rows;
}

int PlayoffBracket::play(const std::vector<StandingRow>& table, const QDate& firstDay, const PlayGame& play) const
{
    // Groups of teams in bracket order: seeds 1, 8, 4, 5, 3, 6, 2, 7.
    static const int kOrder[] = {0, 7, 3, 4, 2, 5, 1, 6};
    std::vector<std::vector<StandingRow>> groups;
    const std::vector<int> conferences = rules_.playoffsByConference ? std::vector<int>{0, 1} : std::vector<int>{-2};
    for (int conference : conferences) {
        const std::vector<StandingRow> rows = ranked(table, conference);
        std::vector<StandingRow> group;
        for (int seed : kOrder)
            if (seed < int(rows.size())) group.push_back(rows[size_t(seed)]);
        if (!group.empty()) groups.push_back(group);
    }

    QDate day = firstDay;
    for (int round = 0;; ++round) {
        bool paired = false;
        for (const auto& g : groups) paired = paired || g.size() > 1;
        if (!paired) {
            // Once each group is down to one team, a lone group holds the champion. Otherwise the
            // group winners form one final group.
            if (groups.size() <= 1) break;
            std::vector<StandingRow> finalists;
            for (const auto& g : groups) finalists.push_back(g.front());
            groups = {finalists};
        }
        // Rounds past the end of playoffRounds reuse its last length.
        const int length = rules_.playoffRounds.at(size_t(std::min<int>(round, int(rules_.playoffRounds.size()) - 1)));
        std::vector<Series> series;
        std::vector<size_t> groupOf;
        for (size_t gi = 0; gi < groups.size(); ++gi) {
            for (size_t i = 0; i + 1 < groups[gi].size(); i += 2) {
                Series s;
                const StandingRow& a = groups[gi][i];
                const StandingRow& b = groups[gi][i + 1];
                s.high = better(a, b) ? a : b;
                s.low = better(a, b) ? b : a;
                s.length = length;
                series.push_back(s);
                groupOf.push_back(gi);
            }
        }
        QDate last = day;
        for (int game = 0; game < length; ++game) {
            for (int parity = 0; parity < 2; ++parity) {
                for (size_t si = 0; si < series.size(); ++si) {
                    Series& s = series[si];
                    if (int(si % 2) != parity || s.done()) continue;
                    ScheduledGame g;
                    // Even-indexed series play on day, day+2 and so on, and odd-indexed ones a day
                    // later. Games therefore reach the callback in date order, and no team plays
                    // two days running.
                    g.date = day.addDays(2 * game + parity);
                    g.kind = GameKind::Playoff;
                    const bool high = atHigherSeed(length, game);
                    g.home = high ? s.high.team : s.low.team;
                    g.away = high ? s.low.team : s.high.team;
                    const int winner = play(g);
                    if (winner == s.high.team) ++s.winsHigh;
                    else ++s.winsLow;
                    last = std::max(last, g.date);
                }
            }
        }
        std::vector<std::vector<StandingRow>> next(groups.size());
        // Winners keep series order, so the next round pairs the 1-8 winner with the 4-5 winner.
        for (size_t si = 0; si < series.size(); ++si) next[groupOf[si]].push_back(series[si].winner());
        groups = next;
        // Three days of rest after the latest game before the next round starts.
        day = last.addDays(3);
    }
    return groups.empty() || groups.front().empty() ? 0 : groups.front().front().team;
}

} // namespace zorvex
