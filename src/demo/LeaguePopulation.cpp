/*
 * Holds every player ever created and each league team's current roster, and moves players between
 * teams. add(), join() and leave() keep a player's team and active flag in step with the rosters_
 * lists, which are indexed by team key. startFirstSeason() has to run before startNextSeason() or
 * trade(), as both draw from filled rosters. Team factors are redrawn at every season start.
 */
#include "demo/LeaguePopulation.h"

#include <algorithm>
#include <cmath>

namespace zorvex {

namespace {

// Numbers join() can hand out when a player's own number is taken.
const int kJerseys[] = {0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17, 20, 21, 22,
                        23, 24, 25, 30, 31, 32, 33, 34, 35, 41, 42, 44, 45, 50, 55, 77, 88, 99};

// Roster templates: every place covered twice, a few players who cover two places.
const char* const kMenTemplate[] = {"PG", "PG", "SG", "SG", "SF", "SF", "PF", "PF", "C", "C", "G", "GF", "F", "FC"};
// Each template is used only up to the league's roster size; fill() then adds players in the
// positions still needed.
const char* const kWomenTemplate[] = {"PG", "SG", "SF", "PF", "C", "G", "GF", "F", "FC", "PG", "C"};

} // namespace

LeaguePopulation::LeaguePopulation(const LeagueRules& rules, const QVector<DemoTeam>& teams, DemoRandom random,
                                   int firstKey)
    : rules_(rules), teams_(teams), random_(random.fork(1)), factory_(rules, random.fork(2)), firstKey_(firstKey)
{
    // Both vectors are sized by the highest team key so that team keys index them directly.
    int highest = 0;
    for (const DemoTeam& t : teams_) highest = std::max(highest, t.key);
    rosters_.resize(size_t(highest + 1));
    factors_.assign(size_t(highest + 1), 0.0);
}

void LeaguePopulation::startFirstSeason(const QDate& seasonStart)
{
    // The team outside the league has no players of its own: it borrows the league's best.
    for (const DemoTeam& team : teams_) {
        if (team.conference < 0) continue;
        const auto* begin = rules_.women ? std::begin(kWomenTemplate) : std::begin(kMenTemplate);
        const auto* end = rules_.women ? std::end(kWomenTemplate) : std::end(kMenTemplate);
        // Template players first, then veterans of whatever position the factory says is needed,
        // up to the roster size.
        for (const auto* code = begin; code != end && int(roster(team.key).size()) < rules_.rosterSize; ++code)
            add(factory_.veteran(QString::fromLatin1(*code), seasonStart), team.key);
        fill(team.key, seasonStart, false);
    }
    drawFactors();
}

void LeaguePopulation::startNextSeason(const QDate& seasonStart)
{
    // Ageing and departures: nobody plays past 38; the old and the weak leave more often.
    for (DemoPlayer& p : players_) {
        if (!p.active) continue;
        factory_.age(p, seasonStart);
        const int years = p.ageOn(seasonStart);
        // Someone who would be over 38 a year from now always leaves; otherwise the chance is (age
        // - 32) * 0.14 from 33 on (0.14 at 33, 0.84 at 38), then 0.45 for skill below 30.
        bool leaves = p.ageOn(seasonStart.addDays(365)) > 38;
        if (!leaves && years >= 33) leaves = random_.chance((years - 32) * 0.14);
        if (!leaves && p.skill < 30.0) leaves = random_.chance(0.45);
        if (leaves) leave(p.key);
    }
    // Free agency: a few players change teams.
    const QVector<int> league = leagueTeams();
    // With 30 teams and a roster of 15 this is 37 attempts; any draw that picks the same team
    // twice or an empty roster is skipped.
    const int moves = int(league.size()) * rules_.rosterSize / 12;
    for (int i = 0; i < moves; ++i) {
        const int a = league.at(random_.below(int(league.size())));
        const int b = league.at(random_.below(int(league.size())));
        if (a == b || roster(a).empty() || roster(b).empty()) continue;
        const int pa = roster(a).at(size_t(random_.below(int(roster(a).size()))));
        const int pb = roster(b).at(size_t(random_.below(int(roster(b).size()))));
        leave(pa);
        leave(pb);
        player(pa).active = player(pb).active = true;
        join(pa, b);
        join(pb, a);
    }
    // Rookies fill the places left by departures.
    for (int team : league) fill(team, seasonStart, true);
    drawFactors();
}

DemoTrade LeaguePopulation::trade(const QDate& date)
{
    const QVector<int> league = leagueTeams();
    DemoTrade deal;
    deal.date = date;
    // Team B is drawn again until it differs from team A, so the league needs at least two teams.
    deal.teamA = league.at(random_.below(int(league.size())));
    do deal.teamB = league.at(random_.below(int(league.size())));
    while (deal.teamB == deal.teamA);
    // A rotation player of team A, and the player of team B closest to his level.
    std::vector<int> a = roster(deal.teamA);
    std::sort(a.begin(), a.end(), [this](int x, int y) { return player(x).skill > player(y).skill; });
    // The index is drawn by between(2, size - 1) in the list sorted best first.
    deal.playerA = a.at(size_t(random_.between(2, int(a.size()) - 1)));
    double best = 1e9;
    // The strict comparison keeps the first equally close player in roster order.
    for (int key : roster(deal.teamB)) {
        const double gap = std::fabs(player(key).skill - player(deal.playerA).skill);
        if (gap < best) best = gap, deal.playerB = key;
    }
    // Numbers are saved before the move, because join() may give a different number on the new
    // team.
    deal.numberA = player(deal.playerA).number;
    deal.numberB = player(deal.playerB).number;
    leave(deal.playerA);
    leave(deal.playerB);
    player(deal.playerA).active = player(deal.playerB).active = true;
    join(deal.playerA, deal.teamB);
    join(deal.playerB, deal.teamA);
    return deal;
}

// One player per team (its best), the opponent left out, sorted best first and cut to count; ties
// keep league order.
std::vector<int> LeaguePopulation::allStars(int opponent, int count) const
{
    std::vector<int> squad;
    for (int team : leagueTeams()) {
        if (team == opponent || roster(team).empty()) continue;
        const auto best = std::max_element(roster(team).begin(), roster(team).end(),
                                           [this](int a, int b) { return player(a).skill < player(b).skill; });
        squad.push_back(*best);
    }
    std::stable_sort(squad.begin(), squad.end(), [this](int a, int b) { return player(a).skill > player(b).skill; });
    if (int(squad.size()) > count) squad.resize(size_t(std::max(0, count)));
    return squad;
}

QVector<int> LeaguePopulation::leagueTeams() const
{
    QVector<int> league;
    for (const DemoTeam& t : teams_)
        if (t.conference >= 0) league.push_back(t.key);
    return league;
}

int LeaguePopulation::add(DemoPlayer p, int team)
{
    // Keys are consecutive from firstKey_ in order of creation.
    p.key = firstKey_ + int(players_.size());
    players_.push_back(p);
    join(p.key, team);
    return p.key;
}

void LeaguePopulation::join(int key, int team)
{
    DemoPlayer& p = player(key);
    p.team = team;
    p.active = true;
    std::vector<int>& list = rosters_.at(size_t(team));
    list.push_back(key);
    // Keep his number when it is free on the new team, else take the first free one from a random start.
    auto taken = [&](int number) {
        for (int other : list)
            if (other != key && player(other).number == number) return true;
        return false;
    };
    // A negative number counts as none, so a new player always draws one.
    if (p.number >= 0 && !taken(p.number)) return;
    const int count = int(std::size(kJerseys));
    // The search starts at a random jersey and wraps around; if all 37 are taken, the number stays
    // as it was.
    const int start = random_.below(count);
    for (int i = 0; i < count; ++i) {
        const int number = kJerseys[(start + i) % count];
        if (!taken(number)) {
            p.number = number;
            return;
        }
    }
}

void LeaguePopulation::leave(int key)
{
    DemoPlayer& p = player(key);
    std::vector<int>& list = rosters_.at(size_t(p.team));
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
    p.active = false; // the team stays: it is the last team he played for
}

void LeaguePopulation::fill(int team, const QDate& seasonStart, bool rookies)
{
    // Adds one player at a time until the roster reaches the league's size, asking the factory for
    // the position each time.
    while (int(roster(team).size()) < rules_.rosterSize) {
        const QString code = factory_.positionNeeded(rosterPlayers(team));
        add(rookies ? factory_.rookie(code, seasonStart) : factory_.veteran(code, seasonStart), team);
    }
}

void LeaguePopulation::drawFactors()
{
    // The guest team always gets -5; league teams get a normal draw with mean 0 and deviation 3.
    for (const DemoTeam& t : teams_) factors_[size_t(t.key)] = t.conference < 0 ? -5.0 : random_.normal(0.0, 3.0);
}

QVector<const DemoPlayer*> LeaguePopulation::rosterPlayers(int team) const
{
    QVector<const DemoPlayer*> list;
    for (int key : roster(team)) list.push_back(&player(key));
    return list;
}

} // namespace zorvex
