/*
 * Builds a regular-season calendar for the conference teams and adds exhibition games for the one
 * team outside them. The constructor splits the teams into league_ and guest_. matchups() picks
 * the divisional or the single-table pairing scheme and yields (home, away) pairs. spread()
 * shuffles those pairs and assigns them to dates from opening day on. season() joins both, putting
 * the exhibition games ahead of the regular ones.
 */
#include "demo/ScheduleMaker.h"

#include <algorithm>
#include <map>

namespace zorvex {

namespace {

void addGames(std::vector<std::pair<int, int>>& games, int a, int b, int homeGamesOfA, int awayGamesOfA)
{
    for (int i = 0; i < homeGamesOfA; ++i) games.emplace_back(a, b);
    for (int i = 0; i < awayGamesOfA; ++i) games.emplace_back(b, a);
}

} // namespace

ScheduleMaker::ScheduleMaker(const LeagueRules& rules, const QVector<DemoTeam>& teams) : rules_(rules)
{
    for (const DemoTeam& t : teams) {
        // A team with a negative conference becomes guest_; if several have one, the last in the
        // list is kept.
        if (t.conference >= 0) league_.push_back(t);
        else guest_ = t.key;
    }
}

std::vector<std::pair<int, int>> ScheduleMaker::matchups() const
{
    return rules_.playoffsByConference ? nbaMatchups() : roundRobinMatchups();
}

// Six divisions of five: 4 games against each division rival; against the ten other teams
// of the conference 4 games, except two per division met 3 times (one of them twice at
// home); 2 games against each team of the other conference. 82 games, 41 at home.
std::vector<std::pair<int, int>> ScheduleMaker::nbaMatchups() const
{
    std::map<int, std::vector<const DemoTeam*>> divisions;
    // The map stores pointers into league_, so slot() finds a team by address; a slot is the
    // team's position within its division in league_ order.
    for (const DemoTeam& t : league_) divisions[t.division].push_back(&t);
    auto slot = [&](const DemoTeam& t) {
        const auto& members = divisions[t.division];
        return int(std::find(members.begin(), members.end(), &t) - members.begin());
    };
    std::vector<std::pair<int, int>> games;
    for (int i = 0; i < league_.size(); ++i) {
        for (int j = i + 1; j < league_.size(); ++j) {
            const DemoTeam& a = league_[i];
            const DemoTeam& b = league_[j];
            if (a.conference != b.conference) {
                addGames(games, a.key, b.key, 1, 1);
            } else if (a.division == b.division) {
                addGames(games, a.key, b.key, 2, 2);
            } else {
                const DemoTeam& low = a.division < b.division ? a : b;
                const DemoTeam& high = a.division < b.division ? b : a;
                const int size = int(divisions[high.division].size());
                // For cross-division pairs in one conference, gap is the slot difference modulo
                // the division size, kept non-negative. E.g. low slot 2, high slot 0, size 5:
                // (0-2)%5 = -2, +5 = 3, so 4 games. A gap of 0 gives low two home games of three,
                // and a gap of 1 gives high two of three.
                const int gap = ((slot(high) - slot(low)) % size + size) % size;
                if (gap == 0) addGames(games, low.key, high.key, 2, 1);
                else if (gap == 1) addGames(games, high.key, low.key, 2, 1);
                else addGames(games, low.key, high.key, 2, 2);
            }
        }
    }
    return games;
}

// One table: three games against every other team (two at home against the half that
// follows in circular order), plus one more game against the four nearest on each side.
std::vector<std::pair<int, int>> ScheduleMaker::roundRobinMatchups() const
{
    const int n = int(league_.size());
    std::vector<std::pair<int, int>> games;
    for (int i = 0; i < n; ++i) {
        for (int d = 1; d <= n / 2; ++d) {
            const int j = (i + d) % n;
            // With an even n, the opposite team is reached from both sides at d = n/2, so only the
            // first half of i adds that pair.
            if (n % 2 == 0 && d == n / 2 && i >= n / 2) continue; // opposite pairs once
            addGames(games, league_[i].key, league_[j].key, 2, 1);
            // Close neighbours get a fourth game: at d 1 or 2 team i hosts it, at d 3 or 4 team j
            // does. With 13 teams each plays 12 x 3 + 8 = 44 games, 22 at home.
            if (d <= 2) addGames(games, league_[i].key, league_[j].key, 1, 0);
            else if (d <= 4) addGames(games, league_[i].key, league_[j].key, 0, 1);
        }
    }
    return games;
}

std::vector<ScheduledGame> ScheduleMaker::season(int year, DemoRandom& random) const
{
    const QDate opening = rules_.openingDay(year);
    std::vector<ScheduledGame> games;
    if (guest_ != 0) {
        std::vector<int> hosts;
        for (const DemoTeam& t : league_) hosts.push_back(t.key);
        random.shuffle(hosts);
        for (int g = 0; g < rules_.exhibitionGames && g < int(hosts.size()); ++g) {
            // Each exhibition game steps three days further from opening: with 3 games they fall
            // 12, 9 and 6 days before, earliest first.
            const int daysBefore = 3 * (rules_.exhibitionGames - g) + 3;
            games.push_back({opening.addDays(-daysBefore), hosts[size_t(g)], guest_, GameKind::Exhibition});
        }
    }
    const std::vector<ScheduledGame> regular = spread(matchups(), opening, random);
    games.insert(games.end(), regular.begin(), regular.end());
    return games;
}

std::vector<ScheduledGame> ScheduleMaker::spread(std::vector<std::pair<int, int>> pending, const QDate& opening,
                                                 DemoRandom& random) const
{
    random.shuffle(pending);
    int highest = 0;
    for (const DemoTeam& t : league_) highest = std::max(highest, t.key);
    // These are indexed by team key, so they are sized by the highest league key; -10 makes every
    // team look rested on the first days.
    std::vector<int> remaining(size_t(highest + 1), 0), lastDay(size_t(highest + 1), -10),
        dayBefore(size_t(highest + 1), -10);
    for (const auto& g : pending) ++remaining[size_t(g.first)], ++remaining[size_t(g.second)];

    // Playable days left from each day of the planned season on.
    const int budget = rules_.seasonDays - 4; // keep a few days of slack before the planned end
    std::vector<int> playableFrom(size_t(budget + 1), 0);
    // playableFrom[d] counts the non-break days from d to budget-1; playableFrom[budget] stays 0.
    for (int d = budget - 1; d >= 0; --d)
        playableFrom[size_t(d)] = playableFrom[size_t(d + 1)] + (rules_.isBreak(opening, opening.addDays(d)) ? 0 : 1);

    const int perDayMost = int(league_.size()) / 2;
    std::vector<ScheduledGame> games;
    std::vector<int> order;
    std::vector<double> priority(pending.size());
    for (int d = 0; !pending.empty(); ++d) {
        const QDate day = opening.addDays(d);
        // From budget on, breaks are ignored and each day aims at the most games possible until
        // nothing is pending.
        const bool late = d >= budget;
        if (!late && rules_.isBreak(opening, day)) continue;
        const int daysLeft = late ? 1 : std::max(1, playableFrom[size_t(d)]);
        const double mean = double(pending.size()) / daysLeft;
        // The target is the even share of pending games over the playable days left, scaled
        // randomly and rounded. E.g. 600 pending over 150 days gives a mean of 4, so 1.8 to 6.2,
        // which rounds to 2 to 6 games.
        int target = late ? perDayMost : int(mean * random.uniform(0.45, 1.55) + 0.5);
        target = std::clamp(target, 1, perDayMost);

        // A team that played on both of the last two days sits out today, so no team plays three
        // days in a row.
        auto tired = [&](int team) { return lastDay[size_t(team)] == d - 1 && dayBefore[size_t(team)] == d - 2; };
        order.clear();
        priority.resize(pending.size());
        for (size_t i = 0; i < pending.size(); ++i) {
            const int h = pending[i].first, a = pending[i].second;
            if (tired(h) || tired(a)) continue;
            // Pairs whose teams have the most games left rank first; each team that played
            // yesterday costs 6 points, which pushes back-to-backs down the order.
            double p = remaining[size_t(h)] + remaining[size_t(a)];
            if (lastDay[size_t(h)] == d - 1) p -= 6.0;
            if (lastDay[size_t(a)] == d - 1) p -= 6.0;
            priority[i] = p;
            order.push_back(int(i));
        }
        // The stable sort keeps the shuffled order among equal priorities, so ties are broken at
        // random.
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return priority[size_t(x)] > priority[size_t(y)]; });

        std::vector<char> busy(size_t(highest + 1), 0);
        std::vector<char> taken(pending.size(), 0);
        int placed = 0;
        for (int i : order) {
            if (placed >= target) break;
            const int h = pending[size_t(i)].first, a = pending[size_t(i)].second;
            // busy limits each team to one game a day; a skipped pair stays pending for a later
            // day.
            if (busy[size_t(h)] || busy[size_t(a)]) continue;
            busy[size_t(h)] = busy[size_t(a)] = 1;
            taken[size_t(i)] = 1;
            ++placed;
            games.push_back({day, h, a, GameKind::Regular});
            for (int team : {h, a}) {
                --remaining[size_t(team)];
                // The history shifts before today is recorded, so tired() always sees the two most
                // recent game days.
                dayBefore[size_t(team)] = lastDay[size_t(team)];
                lastDay[size_t(team)] = d;
            }
        }
        size_t keep = 0;
        for (size_t i = 0; i < pending.size(); ++i)
            if (!taken[i]) pending[keep++] = pending[i];
        pending.resize(keep);
    }
    return games;
}

} // namespace zorvex
