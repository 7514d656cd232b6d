// The parts of the demo generator on their own: random source, options, lines, pages,
// calendar, playoffs, rosters and the game simulation.
#include "demo/DemoOptions.h"
#include "demo/DemoRandom.h"
#include "demo/GameSimulator.h"
#include "demo/LeaguePopulation.h"
#include "demo/LineMaker.h"
#include "demo/PlayerFactory.h"
#include "demo/PlayoffBracket.h"
#include "demo/RefreshPageWriter.h"
#include "demo/ScheduleMaker.h"
#include "demo/TeamCatalog.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace zorvex;

// Random source checks: the first draws pinned against reference values, every draw's range, forks
// that do not disturb their parent, and distinct league hashes.
TEST(DemoRandom, IsXoshiro256StarStarSeededBySplitmix64)
{
    // Reference values of the published algorithms for seed 42.
    DemoRandom random(42);
    // Checking three draws in a row pins down both the seeding and each step of the state update;
    // checking the first draw alone would leave later steps untested.
    EXPECT_EQ(random.next(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(random.next(), 0x6104d9866d113a7eULL);
    EXPECT_EQ(random.next(), 0xae17533239e499a1ULL);
}

TEST(DemoRandom, DrawsStayInTheirRanges)
{
    DemoRandom random(7);
    // Every below(10) result is collected so that, after the loop, the test can require all ten
    // outcomes 0..9 to have appeared in 5000 draws, not just stay in bounds.
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = random.below(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
        const int b = random.between(-3, 3);
        ASSERT_GE(b, -3);
        ASSERT_LE(b, 3);
        const double u = random.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const int k = random.binomial(12, 0.4);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 12);
        // The weights {0, 2, 0, 1} give indices 0 and 2 no chance, so only 1 or 3 may come back,
        // and both are odd; an even result would mean a zero weight was chosen.
        ASSERT_NE(random.weighted({0.0, 2.0, 0.0, 1.0}) % 2, 0);
    }
    EXPECT_EQ(seen.size(), 10u);
    // With every weight zero there is nothing to choose from, and -1 is the expected answer for
    // that case.
    EXPECT_EQ(random.weighted({0.0, 0.0}), -1);
    // At p = 0 no trial can succeed and at p = 1 every trial must, so both results are exact
    // rather than random.
    EXPECT_EQ(random.binomial(5, 0.0), 0);
    EXPECT_EQ(random.binomial(5, 1.0), 5);
}

TEST(DemoRandom, ForksAreIndependentAndLeaveTheParentAlone)
{
    // Two generators with one seed let the test compare the parent after a fork against an
    // untouched twin.
    DemoRandom a(9), b(9);
    const quint64 first = a.fork(1).next();
    EXPECT_EQ(a.next(), b.next()) << "forking does not draw from the parent";
    // Forks with different labels must start different streams.
    EXPECT_NE(first, a.fork(2).next());
    // Forking is deterministic: fresh parents with the same seed and the same label give the same
    // first draw.
    EXPECT_EQ(DemoRandom(9).fork(1).next(), DemoRandom(9).fork(1).next());
    // Names that share a suffix still hash to different values.
    EXPECT_NE(DemoRandom::hashText("NBA"), DemoRandom::hashText("WNBA"));
}

TEST(DemoOptions, ReadsTheCommandLine)
{
    QString error;
    // parse returns an empty optional on failure and writes the reason into error, which is
    // streamed here if the assertion fails.
    const auto options = DemoOptions::parse({"--data-dir", "/tmp/x", "--today", "2026-12-12", "--seed", "99", "--seasons", "20"}, &error);
    ASSERT_TRUE(options.has_value()) << error.toStdString();
    EXPECT_EQ(options->dataRoot, QStringLiteral("/tmp/x"));
    EXPECT_EQ(options->today, QDate(2026, 12, 12));
    EXPECT_EQ(options->seed, 99u);
    EXPECT_EQ(options->seasons, 20);

    // Only --data-dir is required; without the others, today is the current date, the seed is
    // kDefaultSeed and there are three seasons.
    const auto defaults = DemoOptions::parse({"--data-dir", "d"}, &error);
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(defaults->today, QDate::currentDate());
    EXPECT_EQ(defaults->seed, DemoOptions::kDefaultSeed);
    EXPECT_EQ(defaults->seasons, 3);

    // Each bad command line must be refused, and its error must name the option or stray word at
    // fault: no data dir, an option missing its value, a non-ISO or impossible date, a negative or
    // non-numeric seed, seasons outside the accepted range, and a trailing positional word.
    const struct {
        QStringList args;
        const char* mentions;
    } bad[] = {
        {{}, "--data-dir"},
        {{"--today", "2026-12-12"}, "--data-dir"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", "d", "--today", "12.12.2026"}, "--today"},
        {{"--data-dir", "d", "--today", "2026-02-30"}, "--today"},
        {{"--data-dir", "d", "--seed", "-1"}, "--seed"},
        {{"--data-dir", "d", "--seed", "x"}, "--seed"},
        {{"--data-dir", "d", "--seasons", "0"}, "--seasons"},
        {{"--data-dir", "d", "--seasons", "50"}, "--seasons"},
        {{"--data-dir", "d", "--seasons"}, "--seasons"},
        {{"--data-dir", "d", "extra"}, "extra"},
    };
    for (const auto& c : bad) {
        // Clearing error before each case keeps a message left over from an earlier case from
        // satisfying the contains check.
        error.clear();
        EXPECT_FALSE(DemoOptions::parse(c.args, &error).has_value()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.mentions))) << error.toStdString();
    }
}

TEST(LineMaker, RoundsToTheHalfPointInTenths)
{
    // The result is the value rounded to the nearest half point and given in tenths, e.g. 7.3
    // gives 7.5, written 75, and 224.6 gives 2245; exact quarter ties round upward, so 7.25 gives
    // 75 and -2.25 gives -20.
    const struct {
        double points;
        int tenths;
    } cases[] = {{7.3, 75}, {7.2, 70}, {7.25, 75}, {7.74, 75}, {7.76, 80}, {0.1, 0},
                 {-2.2, -20}, {-2.3, -25}, {-2.25, -20}, {224.6, 2245}, {-0.2, 0}};
    for (const auto& c : cases) EXPECT_EQ(LineMaker::halfPointTenths(c.points), c.tenths) << c.points;
}

TEST(LineMaker, GivesOppositeSpreadsAndOneTotal)
{
    DemoRandom random(3);
    GameRecord game;
    game.home = 4;
    game.away = 9;
    for (int i = 0; i < 200; ++i) {
        // Lines are checked after every call, so each iteration tests a freshly drawn line against
        // the same 115-to-108 expectation.
        LineMaker().make({115.0, 108.0}, random, game);
        EXPECT_EQ(game.lines[0].team, 4);
        EXPECT_EQ(game.lines[1].team, 9);
        // The spreads mirror each other in tenths and both rows share one total, so either row
        // alone gives the whole line.
        EXPECT_EQ(game.lines[0].spread, -game.lines[1].spread);
        EXPECT_EQ(game.lines[0].total, game.lines[1].total);
        EXPECT_LT(game.lines[0].spread, 0) << "the home side is the favourite by about seven";
        // The total stays within 8 points of 115 + 108 = 223.0, which is 2230 in tenths.
        EXPECT_NEAR(game.lines[0].total, 2230, 80);
    }
    // With the constructor argument 1.0 and an even 100-to-100 expectation, make leaves the game
    // without a line.
    LineMaker(1.0).make({100.0, 100.0}, random, game);
    EXPECT_FALSE(game.hasLine);
}

TEST(RefreshPageWriter, WritesRecordsTheLoaderCanRead)
{
    // A record is the kind character, a colon, and the payload between ###( and )###.
    EXPECT_EQ(RefreshPageWriter::record('3', "5,2,-35,2205"), QStringLiteral("3:###(5,2,-35,2205)###"));
    // Payloads holding &, < or >, or the closing marker )###, are refused with invalid_argument,
    // since they would clash with the page markup or end the record early.
    for (const char* bad : {"1,'a&b'", "1,'<b>'", "1,'a>b'", "1,')###'"})
        EXPECT_THROW(RefreshPageWriter::record('1', QString::fromLatin1(bad)), std::invalid_argument) << bad;

    GameRecord game;
    game.key = 77;
    game.home = 1;
    game.away = 2;
    // Each team row names the other side as its opponent, mirrored between the two rows.
    game.teams[0].team = 1;
    game.teams[0].opponent = 2;
    game.teams[1].team = 2;
    game.teams[1].opponent = 1;
    PlayerLine p;
    p.player = 1005;
    // The apostrophe tests SQL quoting: in the player record it must come out doubled, as
    // 'D.O''Bryant'.
    p.name = QStringLiteral("D.O'Bryant");
    p.team = 1;
    p.opponent = 2;
    p.place = 1;
    p.minutes = 30;
    p.fgm = 5;
    p.fga = 9;
    p.tgm = 1;
    p.tga = 3;
    p.ftm = 2;
    p.fta = 2;
    game.players.push_back(p);
    // The statement list becomes kind-0 records, and the last argument is page text, which must
    // come out HTML-escaped.
    const QString html = RefreshPageWriter::page(game, {"Update plb Set PTADR = 2 Where BADR = 1005"}, "A & B <x>");
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Qorb</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("0:###(Update plb Set PTADR = 2 Where BADR = 1005)###")));
    // A player record has 22 fields, and its last one is the points: 5 field goals count 2 each,
    // the 1 three adds one more, and 2 free throws give 10 + 1 + 2 = 13.
    EXPECT_TRUE(html.contains(QStringLiteral("1:###(77,1005,'D.O''Bryant',1,2,1,1,30,5,9,1,3,2,2,0,0,0,0,0,0,0,13)###")));
    EXPECT_TRUE(html.contains(QStringLiteral("A &amp; B &lt;x&gt;")));
    // No line was set on this game, so the page must carry no kind-3 record.
    EXPECT_FALSE(html.contains(QStringLiteral("3:###(")));
}

TEST(ScheduleMaker, PairsEveryTeamForItsGamesHalfAtHome)
{
    for (const char* league : {"NBA", "WNBA"}) {
        const LeagueRules rules = LeagueRules::forLeague(league);
        const QVector<DemoTeam> teams = TeamCatalog::teams(league);
        const auto games = ScheduleMaker(rules, teams).matchups();
        const int leagueTeams = int(TeamCatalog::leagueTeams(league).size());
        // Each game serves two teams, so the count is gamesPerTeam times the league teams over
        // two; for example, 30 teams at 82 games would give 30 · 82 / 2 = 1230.
        EXPECT_EQ(int(games.size()), rules.gamesPerTeam * leagueTeams / 2) << league;
        std::map<int, int> home, away;
        std::map<std::pair<int, int>, int> meetings;
        // first is the home team and second the away team; meetings keys each pair in sorted
        // order, so A at B and B at A count together.
        for (const auto& g : games) {
            ++home[g.first];
            ++away[g.second];
            ++meetings[{std::min(g.first, g.second), std::max(g.first, g.second)}];
        }
        for (const DemoTeam& t : TeamCatalog::leagueTeams(league)) {
            EXPECT_EQ(home[t.key], rules.gamesPerTeam / 2) << league << " " << t.name.toStdString();
            EXPECT_EQ(away[t.key], rules.gamesPerTeam / 2) << league << " " << t.name.toStdString();
        }
        for (const auto& [pair, count] : meetings) {
            EXPECT_GE(count, 2);
            EXPECT_LE(count, 4);
        }
    }
    // NBA: four games against each division rival.
    const QVector<DemoTeam> nba = TeamCatalog::teams("NBA");
    const auto games = ScheduleMaker(LeagueRules::forLeague("NBA"), nba).matchups();
    for (const DemoTeam& a : nba)
        for (const DemoTeam& b : nba)
            if (a.key < b.key && a.conference >= 0 && a.division == b.division)
                EXPECT_EQ(std::count_if(games.begin(), games.end(), [&](const auto& g) {
                              return (g.first == a.key && g.second == b.key) || (g.first == b.key && g.second == a.key);
                          }),
                          4);
}

TEST(ScheduleMaker, SpreadsTheGamesOverTheSeasonDays)
{
    for (const char* league : {"NBA", "WNBA"}) {
        const LeagueRules rules = LeagueRules::forLeague(league);
        const QVector<DemoTeam> teams = TeamCatalog::teams(league);
        DemoRandom random(11);
        // season puts the matchups on dates of the 2026 season and adds exhibition games before
        // opening day.
        const auto games = ScheduleMaker(rules, teams).season(2026, random);
        const QDate opening = rules.openingDay(2026);
        std::map<std::pair<qint64, int>, int> perTeamDay;
        std::map<int, std::set<qint64>> days;
        int exhibitions = 0;
        for (size_t i = 0; i < games.size(); ++i) {
            const ScheduledGame& g = games[i];
            // Games must come back in date order.
            if (i > 0) EXPECT_LE(games[i - 1].date, g.date);
            if (g.kind == GameKind::Exhibition) {
                ++exhibitions;
                EXPECT_LT(g.date, opening);
                // Every exhibition has the last catalog team as the visitor.
                EXPECT_EQ(g.away, teams.last().key);
                continue;
            }
            EXPECT_GE(g.date, opening);
            EXPECT_LT(g.date, opening.addDays(rules.seasonDays));
            EXPECT_FALSE(rules.isBreak(opening, g.date));
            for (int t : {g.home, g.away}) {
                // Keying by Julian day and team catches any team scheduled twice on one day.
                const std::pair<qint64, int> slot(g.date.toJulianDay(), t);
                EXPECT_EQ(++perTeamDay[slot], 1) << "a team plays once a day";
                days[t].insert(g.date.toJulianDay());
            }
        }
        EXPECT_EQ(exhibitions, rules.exhibitionGames);
        // For every day d a team played, d + 1 and d + 2 must not both be game days.
        for (const auto& [team, played] : days)
            for (qint64 d : played)
                EXPECT_FALSE(played.count(d + 1) && played.count(d + 2)) << league << ": three days in a row";
    }
}

TEST(PlayoffBracket, PlaysSeriesOfTheRulesLengthsInDateOrder)
{
    const struct {
        const char* league;
        bool homeWins;
        int games;
    } cases[] = {{"NBA", false, 15 * 4}, {"NBA", true, 15 * 7}, {"WNBA", false, 4 * 2 + 2 * 3 + 4}, {"WNBA", true, 4 * 3 + 2 * 5 + 7}};
    for (const auto& c : cases) {
        const LeagueRules rules = LeagueRules::forLeague(c.league);
        std::vector<StandingRow> table;
        int wins = 70;
        // Wins fall by one per team from 70 in catalog order, so the first row has the best record
        // and no two teams tie.
        for (const DemoTeam& t : TeamCatalog::leagueTeams(c.league)) table.push_back({t.key, t.conference, wins--, 10, 0, 0});
        std::vector<ScheduledGame> played;
        std::map<int, StandingRow> byTeam;
        for (const StandingRow& r : table) byTeam[r.team] = r;
        // play hands every game to the callback in date order and takes the team key it returns as
        // that game's winner.
        const int champion = PlayoffBracket(rules).play(table, QDate(2026, 4, 18), [&](const ScheduledGame& g) {
            played.push_back(g);
            if (c.homeWins) return g.home;
            // Choosing the better-ranked team every time sweeps each series, which is what the
            // short game counts above assume.
            return PlayoffBracket::better(byTeam[g.home], byTeam[g.away]) ? g.home : g.away;
        });
        EXPECT_EQ(int(played.size()), c.games) << c.league;
        for (size_t i = 1; i < played.size(); ++i) EXPECT_LE(played[i - 1].date, played[i].date);
        EXPECT_GE(played.front().date, QDate(2026, 4, 18));
        std::set<int> teams;
        for (const ScheduledGame& g : played) teams.insert(g.home), teams.insert(g.away);
        // Brackets by conference take 16 teams; the others take 8.
        EXPECT_EQ(int(teams.size()), rules.playoffsByConference ? 16 : 8);
        if (!c.homeWins) EXPECT_EQ(champion, table.front().team) << "the best record wins when the better team always wins";
    }
}

TEST(LeaguePopulation, KeepsRostersFullAndPlayersYoungEnoughThroughSeasons)
{
    const LeagueRules rules = LeagueRules::forLeague("NBA");
    const QVector<DemoTeam> teams = TeamCatalog::teams("NBA");
    LeaguePopulation population(rules, teams, DemoRandom(5), 1001);
    QDate start(2010, 10, 8);
    population.startFirstSeason(start);
    for (int season = 0; season < 12; ++season) {
        // startFirstSeason runs once, before the loop; every later season is opened with
        // startNextSeason and its own start date.
        if (season > 0) population.startNextSeason(start);
        std::set<int> seen;
        for (const DemoTeam& t : teams) {
            // A team with a negative conference is the outside team and has no roster.
            if (t.conference < 0) {
                EXPECT_TRUE(population.roster(t.key).empty()) << "the outside team has no players of its own";
                continue;
            }
            EXPECT_EQ(int(population.roster(t.key).size()), rules.rosterSize);
            std::set<int> numbers;
            for (int key : population.roster(t.key)) {
                const DemoPlayer& p = population.player(key);
                EXPECT_TRUE(seen.insert(key).second) << "one roster per player";
                EXPECT_TRUE(p.active);
                EXPECT_EQ(p.team, t.key);
                // Ages are checked at the season start (at least 19) and one year later (at most
                // 38), so players stay in range for the whole season.
                EXPECT_GE(p.ageOn(start), 19);
                EXPECT_LE(p.ageOn(start.addDays(365)), 38);
                EXPECT_TRUE(numbers.insert(p.number).second) << "jersey numbers differ within a team";
                EXPECT_GE(p.height, 175);
                EXPECT_LE(p.height, 225);
                EXPECT_GE(p.weight, 75);
                EXPECT_LE(p.weight, 130);
            }
        }
        // The all-star squad: the best player of every other team, best first.
        const int host = teams.front().key;
        const std::vector<int> squad = population.allStars(host, 12);
        ASSERT_EQ(squad.size(), 12u);
        std::set<int> squadTeams;
        for (size_t i = 0; i < squad.size(); ++i) {
            const DemoPlayer& star = population.player(squad[i]);
            EXPECT_NE(star.team, host);
            EXPECT_TRUE(squadTeams.insert(star.team).second) << "one player a team";
            // Each star must have the top skill on his own roster, and the squad must run in
            // non-increasing skill order.
            for (int mate : population.roster(star.team)) EXPECT_LE(population.player(mate).skill, star.skill);
            if (i > 0) EXPECT_LE(star.skill, population.player(squad[i - 1]).skill);
        }
        // Asking for 40 returns everyone eligible: one player from each team except the host and
        // the guest, which is teams.size() - 2.
        EXPECT_EQ(population.allStars(host, 40).size(), size_t(teams.size() - 2)); // all but the host and the guest
        // After trade, each traded player belongs to the other team of the deal.
        const DemoTrade deal = population.trade(start.addDays(40));
        EXPECT_NE(deal.teamA, deal.teamB);
        EXPECT_EQ(population.player(deal.playerA).team, deal.teamB);
        EXPECT_EQ(population.player(deal.playerB).team, deal.teamA);
        start = start.addYears(1);
    }
    int retired = 0;
    for (const DemoPlayer& p : population.players()) retired += p.active ? 0 : 1;
    // Over twelve seasons, more than 100 players must have retired while the age bounds above kept
    // holding.
    EXPECT_GT(retired, 100);
}

namespace {

// A team of ten players of one level, positions covering the floor.
TeamInGame teamOf(PlayerFactory& factory, std::vector<DemoPlayer>& store, int key, double skill)
{
    // Ten position codes give one player each; C appears twice, so every team has two players with
    // that code.
    static const char* codes[] = {"PG", "SG", "SF", "PF", "C", "G", "GF", "F", "FC", "C"};
    TeamInGame team;
    team.team = key;
    for (const char* code : codes) {
        // All ten players share the creation date and the level passed in, so the teams differ
        // mainly by skill.
        DemoPlayer p = factory.create(code, QDate(2025, 10, 1), 26, skill);
        // Keys are 1-based store positions, so player key k sits at store[k - 1].
        p.key = int(store.size()) + 1;
        store.push_back(p);
    }
    // The team comes back with an empty roster; seat fills it only after store has stopped
    // growing.
    return team;
}

void seat(TeamInGame& team, const std::vector<DemoPlayer>& store, size_t from)
{
    team.roster.clear();
    // Roster entries point into store, so store must not reallocate while the teams are in use.
    for (size_t i = from; i < from + 10; ++i) team.roster.push_back(&store[i]);
}

} // namespace

TEST(GameSimulator, BoxScoresAddUpAndStrengthDecides)
{
    const LeagueRules rules = LeagueRules::forLeague("NBA");
    PlayerFactory factory(rules, DemoRandom(1));
    std::vector<DemoPlayer> store;
    // Reserving all 40 places up front keeps push_back from moving the players, which would leave
    // the roster pointers dangling.
    store.reserve(40);
    TeamInGame strong = teamOf(factory, store, 1, 70.0), weak = teamOf(factory, store, 2, 35.0);
    TeamInGame even1 = teamOf(factory, store, 3, 50.0), even2 = teamOf(factory, store, 4, 50.0);
    seat(strong, store, 0);
    seat(weak, store, 10);
    seat(even1, store, 20);
    seat(even2, store, 30);
    // store[20] is the first player of even1.
    store[20].skill = 85.0; // a star among average team-mates

    GameSimulator simulator(rules);
    DemoRandom random(2);
    int strongWins = 0, homeWins = 0, overtime = 0;
    double starPoints = 0, othersPoints = 0;
    const int games = 600;
    for (int i = 0; i < games; ++i) {
        GameRecord game;
        // Alternating home and away keeps home advantage out of the strong-against-weak count.
        const bool strongHome = i % 2 == 0;
        const TeamInGame& h = strongHome ? strong : weak;
        const TeamInGame& a = strongHome ? weak : strong;
        // expect computes the matchup expectation from both teams, and play uses it to produce the
        // game.
        simulator.play(h, a, simulator.expect(h, a), random, game);
        strongWins += game.winner() == strong.team;

        GameRecord even;
        simulator.play(even1, even2, simulator.expect(even1, even2), random, even);
        homeWins += even.winner() == even1.team;
        overtime += even.overtimes > 0;

        for (const GameRecord* g : {&game, &even}) {
            // No game may end tied; the overtimes counted in overtimes break the tie.
            ASSERT_NE(g->teams[0].final(), g->teams[1].final());
            for (int t = 0; t < 2; ++t) {
                int minutes = 0, points = 0, starters = 0, players = 0;
                for (const PlayerLine& p : g->players) {
                    if (p.team != g->teams[t].team) continue;
                    ++players;
                    minutes += p.minutes;
                    points += p.points();
                    starters += p.place <= 5;
                    ASSERT_GE(p.minutes, 1);
                    // A player cannot exceed 48 regulation minutes plus 5 for each overtime.
                    ASSERT_LE(p.minutes, 48 + 5 * g->overtimes);
                    ASSERT_LE(p.tgm, p.fgm);
                    ASSERT_LE(p.fgm, p.fga);
                    ASSERT_LE(p.tgm, p.tga);
                    ASSERT_LE(p.ftm, p.fta);
                    ASSERT_LE(p.oreb, p.treb);
                    ASSERT_LE(p.pf, 6);
                    if (g == &even && p.player == store[20].key) starPoints += p.points();
                    // Each of even1's other four starters adds a quarter of his points, so
                    // othersPoints is their average total.
                    if (g == &even && p.team == even1.team && p.player != store[20].key && p.place <= 5) othersPoints += p.points() / 4.0;
                }
                // Five players on the floor for 48 minutes make 240 player-minutes, and each
                // five-minute overtime adds 25.
                EXPECT_EQ(minutes, 240 + 25 * g->overtimes);
                EXPECT_EQ(points, g->teams[t].final());
                EXPECT_EQ(starters, 5);
                EXPECT_GE(players, 8);
                EXPECT_LE(players, 10);
            }
        }
    }
    EXPECT_GT(strongWins, games * 85 / 100);
    // even1 is always at home and also has the star, so its share of wins must be above half but
    // below 72%.
    EXPECT_GT(homeWins, games * 50 / 100);
    EXPECT_LT(homeWins, games * 72 / 100);
    EXPECT_GT(overtime, 0);
    // The star's total must beat the average starting team-mate's total by a factor of more than
    // 1.6.
    EXPECT_GT(starPoints, 1.6 * othersPoints) << "the star scores more than a starting team-mate";
}
