/*
 * Simulates one basketball game for the demo. expect turns each roster's strength into expected
 * points. play fills a GameRecord with quarter scores, overtimes and one line per player. play
 * settles the score first; then, for each side, it picks who plays, shares the minutes and splits
 * the final score into shots. Only after that does it draw rebounds, assists, turnovers, steals,
 * blocks and fouls from those shots. Every draw comes from the one DemoRandom passed in, so the
 * order of calls decides which game a seed produces.
 */
#include "demo/GameSimulator.h"

#include <algorithm>
#include <cmath>

namespace zorvex {

namespace {

// Halves round up, also for negatives: 2.5 gives 3 and -2.5 gives -2.
int roundToInt(double v) { return int(std::floor(v + 0.5)); }

// Units of a total handed out one by one in proportion to the weights.
std::vector<int> spread(int total, const std::vector<double>& weights, DemoRandom& random)
{
    std::vector<int> counts(weights.size(), 0);
    for (int u = 0; u < total; ++u) {
        const int i = random.weighted(weights);
        // With no positive weight the remaining units are dropped, so the counts can sum to less
        // than total.
        if (i < 0) break;
        ++counts[size_t(i)];
    }
    return counts;
}

// Made shots handed out among each player's attempts, a make more likely for a good shooter.
std::vector<int> spreadWithin(int total, const std::vector<int>& attempts, const std::vector<double>& rates,
                              DemoRandom& random)
{
    std::vector<int> made(attempts.size(), 0);
    std::vector<double> weights(attempts.size());
    for (int u = 0; u < total; ++u) {
        // Weights are rebuilt for each make from the attempts not yet made, so a player never gets
        // more makes than attempts. When no weight is left, the remaining makes are dropped.
        for (size_t i = 0; i < attempts.size(); ++i) weights[i] = (attempts[i] - made[i]) * rates[i];
        const int i = random.weighted(weights);
        if (i < 0) break;
        ++made[size_t(i)];
    }
    return made;
}

} // namespace

// Per-game working data of one team; every per-player vector runs parallel to players.
struct GameSimulator::Side {
    int team = 0;
    std::vector<const DemoPlayer*> players; // starters first, then the bench by role
    std::vector<int> minutes;
    std::vector<int> twoA, twoM, tga, tgm, fta, ftm, oreb, dreb, ast, to, stl, blk, pf;
    int points = 0;
    int totalOf(const std::vector<int>& v) const
    {
        int s = 0;
        for (int x : v) s += x;
        return s;
    }
};

double GameSimulator::strength(const TeamInGame& team) const
{
    std::vector<double> skills;
    for (const DemoPlayer* p : team.roster) skills.push_back(p->skill);
    // Skills are sorted best first and the top nine are weighted by role. For skills 60 and 50 the
    // strength is (60 + 0.95 x 50) / 1.95, about 55.1, plus the team factor. An empty roster
    // counts as 40.
    std::sort(skills.begin(), skills.end(), std::greater<double>());
    static const double kRole[] = {1.0, 0.95, 0.9, 0.85, 0.8, 0.6, 0.5, 0.4, 0.3};
    double sum = 0.0, weight = 0.0;
    for (size_t i = 0; i < skills.size() && i < std::size(kRole); ++i) sum += kRole[i] * skills[i], weight += kRole[i];
    return (weight > 0.0 ? sum / weight : 40.0) + team.factor;
}

GameExpectation GameSimulator::expect(const TeamInGame& home, const TeamInGame& away) const
{
    const double h = strength(home), a = strength(away);
    // The margin is the scaled strength difference plus the home edge. The total grows 0.15 points
    // per point of combined strength above 110, so strengths 60 and 60 add 1.5. Home gets half the
    // total plus half the margin, away half the total minus it.
    const double margin = (h - a) * rules_.strengthScale + rules_.homeEdge;
    const double total = 2.0 * rules_.teamPoints + (h + a - 110.0) * 0.15;
    return {total / 2.0 + margin / 2.0, total / 2.0 - margin / 2.0};
}

void GameSimulator::play(const TeamInGame& home, const TeamInGame& away, const GameExpectation& expected,
                         DemoRandom& random, GameRecord& game) const
{
    const double mean[2] = {expected.homePoints, expected.awayPoints};
    // Quarters are drawn around a quarter of the expected points and floored at 12 points when
    // quarters last 12 minutes or more, otherwise at 8.
    const int lowestQuarter = rules_.quarterMinutes >= 12 ? 12 : 8;
    for (int t = 0; t < 2; ++t) {
        TeamLine& line = game.teams[t];
        // Resetting the line keeps earlier contents of game from carrying over.
        line = TeamLine();
        line.team = t == 0 ? home.team : away.team;
        line.opponent = t == 0 ? away.team : home.team;
        for (int& q : line.quarters)
            q = std::max(lowestQuarter, roundToInt(random.normal(mean[t] / 4.0, rules_.quarterSigma)));
    }
    // Close games often end level: the trailing side scores late to force overtime.
    const int gap = game.teams[0].final() - game.teams[1].final();
    // One time in five, a gap of 1 to 3 is added to the trailing side's fourth quarter: 101 to 99
    // becomes 101 to 101, and the loop below then plays overtime.
    if (gap != 0 && std::abs(gap) <= 3 && random.chance(0.2)) game.teams[gap > 0 ? 1 : 0].quarters[3] += std::abs(gap);
    // Overtime periods until somebody leads; after six the better side takes the last point.
    game.overtimes = 0;
    // Each overtime is drawn around the expected points times the overtime's part of regulation;
    // for example, 5 of 48 minutes of 110 points is about 11.5.
    const double share = double(rules_.overtimeMinutes) / rules_.regulationMinutes();
    while (game.teams[0].final() == game.teams[1].final()) {
        ++game.overtimes;
        for (int t = 0; t < 2; ++t)
            game.teams[t].overtime += std::max(0, roundToInt(random.normal(mean[t] * share, 2.6)));
        // After six overtimes a tie goes to the side with the higher expected points, home when
        // equal, so the loop ends.
        if (game.overtimes >= 6 && game.teams[0].final() == game.teams[1].final())
            ++game.teams[mean[0] >= mean[1] ? 0 : 1].overtime;
    }

    Side sides[2];
    const TeamInGame* inGame[2] = {&home, &away};
    // Minutes depend on the overtime count and shots on the final score, so this step must follow
    // the score.
    for (int t = 0; t < 2; ++t) {
        sides[t].team = inGame[t]->team;
        chooseLineup(*inGame[t], random, sides[t]);
        shareMinutes(sides[t], game.overtimes, random);
        shoot(sides[t], game.teams[t].final(), random);
    }
    // Both sides' offensive rebounds and turnovers must exist before otherEnd runs, because it
    // reads them from the other side.
    for (int t = 0; t < 2; ++t) ownEnd(sides[t], random);
    for (int t = 0; t < 2; ++t) otherEnd(sides[t], sides[1 - t], random);

    game.players.clear();
    for (int t = 0; t < 2; ++t) {
        const Side& s = sides[t];
        TeamLine& line = game.teams[t];
        for (size_t i = 0; i < s.players.size(); ++i) {
            PlayerLine p;
            p.player = s.players[i]->key;
            p.name = s.players[i]->boxName;
            p.team = s.team;
            p.opponent = sides[1 - t].team;
            // place follows side.players: 1 to 5 are the starters from point guard to centre, then
            // the bench.
            p.place = int(i) + 1;
            p.minutes = s.minutes[i];
            p.tga = s.tga[i];
            p.tgm = s.tgm[i];
            // Field goals include threes; total rebounds are offensive plus defensive.
            p.fga = s.twoA[i] + s.tga[i];
            p.fgm = s.twoM[i] + s.tgm[i];
            p.fta = s.fta[i];
            p.ftm = s.ftm[i];
            p.oreb = s.oreb[i];
            p.treb = s.oreb[i] + s.dreb[i];
            p.ast = s.ast[i];
            p.to = s.to[i];
            p.stl = s.stl[i];
            p.blk = s.blk[i];
            p.pf = s.pf[i];
            // Team totals are sums of the player lines, while team points stay those of the
            // quarters.
            line.fgm += p.fgm; line.fga += p.fga; line.tgm += p.tgm; line.tga += p.tga;
            line.ftm += p.ftm; line.fta += p.fta; line.oreb += p.oreb; line.treb += p.treb;
            line.ast += p.ast; line.to += p.to; line.stl += p.stl; line.blk += p.blk; line.pf += p.pf;
            game.players.push_back(p);
        }
    }
}

// Who plays: a few sit out, the rest are ranked by their level on the day; the starting five
// are picked place by place (point guard to centre) from the best who can play the place.
void GameSimulator::chooseLineup(const TeamInGame& team, DemoRandom& random, Side& side) const
{
    struct Candidate {
        const DemoPlayer* player;
        double form;
        bool sits;
    };
    std::vector<Candidate> all;
    // Form is skill plus noise of sigma 3, and each player sits with probability 0.05. The stable
    // sort keeps roster order among equal forms.
    for (const DemoPlayer* p : team.roster) all.push_back({p, p->skill + random.normal(0.0, 3.0), random.chance(0.05)});
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.form > b.form; });

    const int span = rules_.mostPlayed - rules_.fewestPlayed + 1;
    static const double kCountWeights[] = {0.04, 0.12, 0.28, 0.30, 0.18, 0.08};
    std::vector<double> weights(kCountWeights, kCountWeights + std::min<int>(span, int(std::size(kCountWeights))));
    // With fewest 8 and most 12, only the first five weights apply, and index 3 gives 11 players.
    // An empty span makes weighted return -1, which is read as 0.
    int wanted = rules_.fewestPlayed + std::max(0, random.weighted(weights));
    wanted = std::min<int>(wanted, int(all.size()));

    std::vector<const DemoPlayer*> chosen;
    for (const Candidate& c : all)
        if (!c.sits && int(chosen.size()) < wanted) chosen.push_back(c.player);
    for (const Candidate& c : all) // too many out: the best of them play after all
        if (c.sits && int(chosen.size()) < std::min<int>(rules_.fewestPlayed, int(all.size()))) chosen.push_back(c.player);

    static const int kPlaces[5] = {PointGuard, ShootingGuard | PointGuard, SmallForward | ShootingGuard,
                                   PowerForward | SmallForward, Center | PowerForward};
    std::vector<char> used(chosen.size(), 0);
    side.players.clear();
    // If no unused player matches a place, the best unused one takes it. With fewer than five
    // players the remaining places stay empty, and leftovers join the bench in form order.
    for (int place : kPlaces) {
        int pick = -1;
        for (size_t i = 0; i < chosen.size() && pick < 0; ++i)
            if (!used[i] && (chosen[i]->flags & place)) pick = int(i);
        for (size_t i = 0; i < chosen.size() && pick < 0; ++i)
            if (!used[i]) pick = int(i);
        if (pick < 0) break;
        used[size_t(pick)] = 1;
        side.players.push_back(chosen[size_t(pick)]);
    }
    for (size_t i = 0; i < chosen.size(); ++i)
        if (!used[i]) side.players.push_back(chosen[i]);
}

// Five players on the floor for the whole game: 5 x regulation plus 5 x every overtime,
// nobody over the length of the game, everybody who played at least a minute.
void GameSimulator::shareMinutes(Side& side, int overtimes, DemoRandom& random) const
{
    const int n = int(side.players.size());
    // five players on the floor make total five times the game length: 240 for 48 minutes and no
    // overtime.
    const int most = rules_.regulationMinutes() + rules_.overtimeMinutes * overtimes;
    const int total = 5 * most;
    static const double kBench[] = {0.46, 0.38, 0.31, 0.24, 0.17, 0.11, 0.07, 0.05};
    std::vector<double> target(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const DemoPlayer* p = side.players[size_t(i)];
        // A starter's share is 0.66 plus 0.004 per skill point above 50, kept within 0.5 to 0.8
        // (skill 65 gives 0.72). Bench shares fall by place, with the last repeating beyond the
        // eighth bench player. Each target is jittered by up to 18 percent.
        double share = i < 5 ? std::clamp(0.66 + (p->skill - 50.0) * 0.004, 0.5, 0.8)
                             : kBench[std::min<size_t>(size_t(i - 5), std::size(kBench) - 1)];
        target[size_t(i)] = share * most * random.uniform(0.82, 1.18);
    }
    double sum = 0.0;
    for (double t : target) sum += t;
    std::vector<int> minutes(static_cast<size_t>(n));
    std::vector<std::pair<double, int>> remainders;
    int given = 0;
    for (int i = 0; i < n; ++i) {
        // Targets are scaled to sum to total, then floored and kept between 1 and most; the
        // fractions decide who gets the missing minutes.
        const double exact = target[size_t(i)] * total / sum;
        minutes[size_t(i)] = std::clamp(int(std::floor(exact)), 1, most);
        given += minutes[size_t(i)];
        remainders.push_back({exact - std::floor(exact), i});
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Hand out what is missing to the largest remainders first, then take any excess back
    // from the players with the most minutes; the bounds hold throughout.
    for (size_t k = 0; given < total; k = (k + 1) % remainders.size()) {
        const int i = remainders[k].second;
        if (minutes[size_t(i)] < most) ++minutes[size_t(i)], ++given;
    }
    // The 1-minute floor is what can push given above total here; ties go to the earliest player.
    while (given > total) {
        int top = 0;
        for (int i = 1; i < n; ++i)
            if (minutes[size_t(i)] > minutes[size_t(top)]) top = i;
        --minutes[size_t(top)];
        --given;
    }
    side.minutes = minutes;
}

// A team's points as threes, twos and free throws, then each kind of shot shared out.
void GameSimulator::shoot(Side& side, int points, DemoRandom& random) const
{
    const size_t n = side.players.size();
    std::vector<double> w2(n), w3(n), wft(n), p2(n), p3(n), pft(n);
    double s2 = 0, s3 = 0, sft = 0, m2 = 0, m3 = 0, mft = 0;
    for (size_t i = 0; i < n; ++i) {
        const DemoPlayer* p = side.players[i];
        // Shot weight is minutes times usage, split into threes and twos by threeShare, and
        // free-throw weight uses ftRate. Team rates are the weight-averaged player rates.
        const double role = side.minutes[i] * p->usage();
        w3[i] = role * p->threeShare;
        w2[i] = role * (1.0 - p->threeShare);
        wft[i] = role * p->ftRate;
        p2[i] = p->twoPct;
        p3[i] = p->threePct;
        pft[i] = p->ftPct;
        s2 += w2[i], s3 += w3[i], sft += wft[i];
        m2 += w2[i] * p2[i], m3 += w3[i] * p3[i], mft += wft[i] * pft[i];
    }
    const double threeShare = s3 / (s2 + s3);
    const double twoPct = m2 / s2, threePct = m3 / s3, ftPct = mft / sft, ftRate = sft / (s2 + s3);
    // attempts is points divided by the expected points per field-goal attempt. With three share
    // 0.35, 50% on twos, 35% on threes and 0.25 free throws per attempt at 75%, that is 0.65 +
    // 0.3675 + 0.1875 = 1.205, so 110 points need about 91 attempts.
    const double attempts = points / (2.0 * (1.0 - threeShare) * twoPct + 3.0 * threeShare * threePct + ftRate * ftPct);

    int tga = std::max(0, roundToInt(attempts * threeShare + random.normal(0.0, 2.5)));
    int fta = std::max(0, roundToInt(attempts * ftRate + random.normal(0.0, 3.0)));
    int tgm = random.binomial(tga, threePct);
    int ftm = random.binomial(fta, ftPct);
    // What is left must be an even, non-negative number of points: twos.
    int rest = points - 3 * tgm - ftm;
    // When threes and free throws overshoot the points, makes are taken back, threes first, until
    // the rest is no longer negative.
    while (rest < 0) {
        if (tgm > 0) --tgm, rest += 3;
        else --ftm, ++rest;
    }
    // An odd rest is evened by one free throw: a make is added if a miss exists, else a make is
    // removed, else a made attempt is added. Twos then cover the rest exactly, so 3 x tgm + ftm +
    // 2 x twoM equals points.
    if (rest % 2 != 0) {
        if (ftm < fta) ++ftm, --rest;
        else if (ftm > 0) --ftm, ++rest;
        else ++fta, ++ftm, --rest;
    }
    const int twoM = rest / 2;
    // Two-point misses are drawn around what the team's two-point rate implies: 25 makes at 50%
    // add about 25 misses.
    const int twoA = twoM + std::max(0, roundToInt(twoM * (1.0 - twoPct) / twoPct + random.normal(0.0, 3.0)));

    // Attempts of each kind are shared by weight first, and then the makes are shared within those
    // attempts.
    side.tga = spread(tga, w3, random);
    side.tgm = spreadWithin(tgm, side.tga, p3, random);
    side.twoA = spread(twoA, w2, random);
    side.twoM = spreadWithin(twoM, side.twoA, p2, random);
    side.fta = spread(fta, wft, random);
    side.ftm = spreadWithin(ftm, side.fta, pft, random);
    side.points = points;
}

std::vector<double> GameSimulator::weightsOf(const Side& side, Stat stat)
{
    std::vector<double> w(side.players.size());
    for (size_t i = 0; i < w.size(); ++i) {
        const DemoPlayer* p = side.players[i];
        const double m = side.minutes[i];
        switch (stat) {
        case Stat::Offensive: w[i] = m * p->offReb; break;
        case Stat::Defensive: w[i] = m * p->defReb; break;
        // Assists and turnovers also grow with the square root of usage; every stat scales with
        // minutes.
        case Stat::Assist: w[i] = m * p->assist * std::sqrt(p->usage()); break;
        case Stat::Turnover: w[i] = m * p->turnover * std::sqrt(p->usage()); break;
        case Stat::Steal: w[i] = m * p->steal; break;
        case Stat::Block: w[i] = m * p->block; break;
        case Stat::Foul: w[i] = m * p->foul; break;
        }
    }
    return w;
}

// What a team does on its own end: offensive rebounds of its misses, assists, turnovers.
void GameSimulator::ownEnd(Side& side, DemoRandom& random) const
{
    const int made = side.totalOf(side.twoM) + side.totalOf(side.tgm);
    const int misses = side.totalOf(side.twoA) + side.totalOf(side.tga) - made;
    // About 23% of misses become offensive rebounds and 58% of made field goals are assisted.
    // Turnovers are drawn near 13.5, with at least 4.
    side.oreb = spread(random.binomial(misses, 0.23), weightsOf(side, Stat::Offensive), random);
    side.ast = spread(random.binomial(made, 0.58), weightsOf(side, Stat::Assist), random);
    side.to = spread(std::max(4, roundToInt(random.normal(13.5, 3.3))), weightsOf(side, Stat::Turnover), random);
}

// What a team does against the other: the misses it rebounds, steals, blocks and fouls.
void GameSimulator::otherEnd(Side& side, const Side& other, DemoRandom& random) const
{
    const int otherMade = other.totalOf(other.twoM) + other.totalOf(other.tgm);
    // Loose balls are the other side's missed field goals that it did not rebound itself; about
    // 90% of them become defensive rebounds here.
    const int otherLoose = other.totalOf(other.twoA) + other.totalOf(other.tga) - otherMade - other.totalOf(other.oreb);
    side.dreb = spread(random.binomial(std::max(0, otherLoose), 0.9), weightsOf(side, Stat::Defensive), random);
    // Steals take about 52% of the other side's turnovers, and blocks about 17% of its missed
    // twos.
    side.stl = spread(random.binomial(other.totalOf(other.to), 0.52), weightsOf(side, Stat::Steal), random);
    side.blk = spread(random.binomial(other.totalOf(other.twoA) - other.totalOf(other.twoM), 0.17),
                      weightsOf(side, Stat::Block), random);

    // Fouls: about half the other side's free throws plus the rest; six and a player is out.
    const std::vector<double> wf = weightsOf(side, Stat::Foul);
    const size_t n = side.players.size();
    // Fouls are 45% of the other side's free-throw attempts plus a draw near 10, kept within 6 to
    // 40.
    const int fouls = std::clamp(roundToInt(other.totalOf(other.fta) * 0.45 + random.normal(10.0, 2.5)), 6, 40);
    side.pf.assign(n, 0);
    std::vector<double> w(n);
    for (int f = 0; f < fouls; ++f) {
        // Weights are rebuilt for each foul, so a player at six gets no more. If everyone has six,
        // the remaining fouls are dropped.
        for (size_t i = 0; i < n; ++i) w[i] = side.pf[i] >= 6 ? 0.0 : wf[i];
        const int i = random.weighted(w);
        if (i < 0) break;
        ++side.pf[size_t(i)];
    }
}

} // namespace zorvex
