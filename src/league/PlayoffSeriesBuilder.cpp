/*
 * Turns the result rows of a play-off season into bracket series. gamesOf reads the rows and
 * seedsOf maps standings rows to places. build sorts the games by key, groups them by unordered
 * team pair, counts the wins and assigns rounds, then lets decide settle the winners before it
 * orders the series by round. firstRoundOrder and line both work on build's output: the first lays
 * out the first-round series for drawing, the second prints one series as tab-separated fields.
 */
#include "league/PlayoffSeriesBuilder.h"

#include "data/ResultSet.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>

namespace zorvex {

namespace {

// Fields of the season results rows.
constexpr int kKey = 1, kHome = 3, kAway = 4, kHomePoints = 5, kAwayPoints = 6;
// The standings' team names start after ten blanks (room for the logo).
constexpr int kTeamIndent = 10;

// The key ignores order, so games of A at B and B at A fall into one series. The NUL character
// between the names keeps them from running together.
QString pairKey(const QString& a, const QString& b) { return a < b ? a + QChar(0) + b : b + QChar(0) + a; }

void decide(std::vector<PlayoffSeries>& series)
{
    // Whoever plays a later series won the earlier one.
    for (PlayoffSeries& s : series) {
        // A series takes as its winner any of its teams found in a series of a higher round. If
        // both teams are found, the one checked last stands.
        for (const PlayoffSeries& later : series) {
            if (later.round <= s.round) continue;
            for (const QString& team : {s.first, s.second})
                if (team == later.first || team == later.second) s.winner = team;
        }
    }
    // The wins a round asked for: the most its known winners had.
    QMap<int, int> needed;
    // Only series that the first loop decided feed needed. For example, round-1 winners at 4-1 and
    // 4-3 make round 1 need 4 wins.
    for (const PlayoffSeries& s : series) {
        if (s.winner.isEmpty()) continue;
        const int wins = s.winner == s.first ? s.firstWins : s.secondWins;
        needed[s.round] = std::max(needed.value(s.round, 0), wins);
    }
    for (PlayoffSeries& s : series) {
        if (!s.winner.isEmpty()) continue;
        // A round with no known winner falls back to kWinsToAdvance, which is 4. A side must reach
        // the threshold and also lead, so 3-1 or 4-4 in a round that needs 4 stays open.
        const int wins = needed.value(s.round, PlayoffSeriesBuilder::kWinsToAdvance);
        if (s.firstWins >= wins && s.firstWins > s.secondWins) s.winner = s.first;
        else if (s.secondWins >= wins && s.secondWins > s.firstWins) s.winner = s.second;
    }
}

} // namespace

// Fields are read by position through kKey and the other constants, so the season results query
// must keep those columns where they are. Each row becomes one game, in row order.
std::vector<PlayoffGame> PlayoffSeriesBuilder::gamesOf(const ResultSet& seasonResults)
{
    std::vector<PlayoffGame> games;
    for (int r = 0; r < seasonResults.rowCount(); ++r) {
        PlayoffGame g;
        g.key = seasonResults.value(r, kKey).toInt();
        g.home = seasonResults.value(r, kHome).toString();
        g.away = seasonResults.value(r, kAway).toString();
        g.homePoints = int(seasonResults.value(r, kHomePoints).toInt());
        g.awayPoints = int(seasonResults.value(r, kAwayPoints).toInt());
        games.push_back(g);
    }
    return games;
}

// Each conference's rows are numbered from 1 in row order, so the order of the standings is the
// seed order. The first ten characters of the name field are dropped to leave the bare team name.
// A null pointer is skipped, and a team listed twice keeps its later place.
QHash<QString, int> PlayoffSeriesBuilder::seedsOf(std::initializer_list<const ResultSet*> conferences)
{
    QHash<QString, int> seeds;
    for (const ResultSet* rows : conferences)
        for (int r = 0; rows && r < rows->rowCount(); ++r) seeds.insert(rows->value(r, 0).toString().mid(kTeamIndent), r + 1);
    return seeds;
}

std::vector<PlayoffSeries> PlayoffSeriesBuilder::build(const std::vector<PlayoffGame>& games,
                                                       const QHash<QString, int>& seeds)
{
    std::vector<PlayoffGame> ordered = games;
    // Games are ordered by key, and stable_sort keeps games with equal keys in the order given.
    // The first game of a pair therefore fixes which team has home court and which round the
    // series belongs to.
    std::stable_sort(ordered.begin(), ordered.end(), [](const PlayoffGame& a, const PlayoffGame& b) { return a.key < b.key; });

    std::vector<PlayoffSeries> series;
    QHash<QString, size_t> byPair;
    // played counts the series a team entered before the current game. For example, two teams that
    // each have one series behind them start a round-2 series.
    QHash<QString, int> played;  // series a team has played so far
    for (const PlayoffGame& g : ordered) {
        const QString pair = pairKey(g.home, g.away);
        auto found = byPair.constFind(pair);
        if (found == byPair.constEnd()) {
            PlayoffSeries s;
            s.first = g.home;  // the host of the first game has home court
            s.second = g.away;
            s.firstSeed = seeds.value(g.home, 0);
            s.secondSeed = seeds.value(g.away, 0);
            // A pair's round is set only by its first game. A team with 2 earlier series meeting
            // one with 1 gives max(2,1)+1 = 3.
            s.round = std::max(played.value(g.home, 0), played.value(g.away, 0)) + 1;
            ++played[g.home];
            ++played[g.away];
            found = byPair.insert(pair, series.size());
            series.push_back(s);
        }
        PlayoffSeries& s = series[*found];
        s.games.push_back(g.key);
        // A tied score still records the game key in the series but gives no win to either side.
        if (g.homePoints == g.awayPoints) continue;
        const QString& winner = g.homePoints > g.awayPoints ? g.home : g.away;
        // The winner is matched by name against first, and any other name counts for second, the
        // pair's only other team.
        ++(winner == s.first ? s.firstWins : s.secondWins);
    }
    decide(series);
    // stable_sort by round keeps the series of each round in the order of their first games.
    std::stable_sort(series.begin(), series.end(),
                     [](const PlayoffSeries& a, const PlayoffSeries& b) { return a.round < b.round; });
    return series;
}

// Walks from each series of the last round down to round 1, the first team's side before the
// second's, and lists each round-1 series once in the order it is reached. For example, a final
// whose first team came through a semi fed by series 0 and 1, and whose second team through one
// fed by 2 and 3, gives 0,1,2,3. A series whose teams never went on is added when the loop reaches
// its own round.
std::vector<size_t> PlayoffSeriesBuilder::firstRoundOrder(const std::vector<PlayoffSeries>& series)
{
    std::vector<size_t> order;
    std::vector<bool> listed(series.size(), false);
    // Depth first from a series to the first round: the feeder of its first team, then the other's.
    std::function<void(size_t)> walk = [&](size_t i) {
        const PlayoffSeries& s = series[i];
        if (s.round == 1) {
            // listed keeps a first-round series that is reachable through several later series
            // from appearing twice.
            if (!listed[i]) order.push_back(i);
            listed[i] = true;
            return;
        }
        for (const QString& team : {s.first, s.second})
            for (size_t j = 0; j < series.size(); ++j)
                if (series[j].round == s.round - 1 && (series[j].first == team || series[j].second == team)) walk(j);
    };
    int rounds = 0;
    for (const PlayoffSeries& s : series) rounds = std::max(rounds, s.round);
    for (int round = rounds; round >= 1; --round)
        for (size_t i = 0; i < series.size(); ++i)
            if (series[i].round == round) walk(i);
    return order;
}

// The fields are round, first team, second team, first's wins and second's wins, e.g. 2, A, B, 4,
// 1 joined by tabs.
QString PlayoffSeriesBuilder::line(const PlayoffSeries& s)
{
    return QStringList{QString::number(s.round), s.first, s.second, QString::number(s.firstWins),
                       QString::number(s.secondWins)}
        .join(QLatin1Char('\t'));
}

} // namespace zorvex
