// A player's splits: the cutting of his games (rest days, last games, months, opponents), the
// per-game and per-36 rates and the shooting percentages of the sums, on games made here and
// on the hand-made league, where every number is read again with plain SQLite.

#include "models/PlayerSplits.h"
#include "models/PlayerStatsModel.h"
#include "support/HandFixtureTest.h"
#include "support/PlainSql.h"

namespace zorvex::testviews {
namespace {

// Tolerance for the computed rates, which involve divisions and fractions such as 0.44.
constexpr double Eps = 1e-9;

using Game = PlayerSplits::Game;

// Builds a game from the date parsed as ISO text, the venue, both final scores, the opponent and
// the player's points, with minutes defaulting to 30. All other counts keep the Game defaults.
Game game(const char* date, bool home, int own, int other, const char* opponent, int points, double minutes = 30)
{
    Game g;
    g.date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    g.home = home;
    g.ownPoints = own;
    g.opponentPoints = other;
    g.opponent = QString::fromUtf8(opponent);
    g.points = points;
    g.minutes = minutes;
    return g;
}

// Returns a pointer into the caller's vector, or nullptr when no split has that name. The pointer
// stays valid only while the vector lives.
const PlayerSplits::Split* splitNamed(const std::vector<PlayerSplits::Split>& splits, const QString& name)
{
    for (const PlayerSplits::Split& s : splits)
        if (s.name == name) return &s;
    return nullptr;
}

// Finds a row by the text of column 0 and returns -1 when no row matches.
int rowNamed(const ResultSet& rows, const QString& name)
{
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, 0).toString() == name) return r;
    return -1;
}

// Split names in the order split() returns them.
QStringList names(const std::vector<PlayerSplits::Split>& splits)
{
    QStringList list;
    for (const PlayerSplits::Split& s : splits) list << s.name;
    return list;
}

// Seven games over three months and two years: 2, 0, 1, 0, 66 and 0 days of rest before games
// two to seven.
std::vector<Game> sevenGames()
{
    // Games 1, 3, 5 and 6 are wins (own score above the opponent's). The opponents first appear as
    // Utah, Denver, Boston.
    return {
        game("2025-10-28", true, 110, 100, "Utah", 10),   game("2025-10-31", false, 90, 95, "Denver", 20),
        game("2025-11-01", false, 101, 99, "Utah", 30),   game("2025-11-03", true, 88, 90, "Boston", 40),
        game("2025-11-04", true, 120, 100, "Denver", 50), game("2026-01-10", false, 99, 98, "Utah", 60),
        game("2026-01-11", true, 97, 101, "Boston", 70),
    };
}

// split() returns a fixed order: total, home, away, wins, losses, then months in date order, the
// three rest buckets, last 5 and last 10. The opponents come last in alphabetical order rather
// than in order of first appearance.
TEST(PlayerSplits, GamesAreCutIntoTheirSplits)
{
    const std::vector<PlayerSplits::Split> splits = PlayerSplits::split(sevenGames());
    EXPECT_EQ(names(splits), QStringList({"Всего", "Дома", "В гостях", "Победы", "Поражения", "Октябрь", "Ноябрь",
                                          "Январь", "0 дней отдыха", "1 день отдыха", "2+ дня отдыха", "Последние 5",
                                          "Последние 10", "vs Boston", "vs Denver", "vs Utah"}));
    struct Case {
        const char* split;
        int games, points;
    };
    // Worked sums: home games 1, 4, 5 and 7 give 10+40+50+70 = 170. Wins give 10+30+50+60 = 150.
    // Zero rest falls before games 3, 5 and 7, giving 150. The six rest-bucket games leave out the
    // first game. Last 5 covers games 3 to 7, giving 250. Last 10 takes all seven.
    const Case cases[] = {
        {"Всего", 7, 280},         {"Дома", 4, 170},          {"В гостях", 3, 110},      {"Победы", 4, 150},
        {"Поражения", 3, 130},     {"Октябрь", 2, 30},        {"Ноябрь", 3, 120},        {"Январь", 2, 130},
        {"0 дней отдыха", 3, 150}, {"1 день отдыха", 1, 40}, {"2+ дня отдыха", 2, 80}, {"Последние 5", 5, 250},
        {"Последние 10", 7, 280},  {"vs Utah", 3, 100},       {"vs Boston", 2, 110},
    };
    for (const Case& c : cases) {
        const PlayerSplits::Split* s = splitNamed(splits, QString::fromUtf8(c.split));
        // Every case name must exist in the list before its totals are read.
        ASSERT_NE(s, nullptr) << c.split;
        EXPECT_EQ(s->totals.games, c.games) << c.split;
        EXPECT_EQ(s->totals.points, c.points) << c.split;
    }
}

TEST(PlayerSplits, ShootingPercentagesComeFromTheSums)
{
    struct Case {
        int fgm, fga, tgm, ftm, fta, points;
        double efg, ts;  // percent; negative: none
    };
    // eFG% is (FGM + 0.5·3PM)/FGA, so (4+1)/8 = 62.5. TS% is points over 2·(FGA + 0.44·FTA), so
    // 11/(2·8.88). With no field-goal attempts there is no eFG%, but free throws still give a TS%.
    // All zeros give neither.
    const Case cases[] = {
        {4, 8, 2, 1, 2, 11, (4 + 1.0) / 8 * 100, 11 / (2 * (8 + 0.88)) * 100},
        {0, 0, 0, 4, 4, 4, -1, 4 / (2 * 1.76) * 100},  // free throws only: no eFG%, a TS%
        {0, 0, 0, 0, 0, 0, -1, -1},
        {10, 20, 0, 0, 0, 20, 50, 50},
    };
    for (const Case& c : cases) {
        PlayerSplits::Totals t;
        t.fgm = c.fgm;
        t.fga = c.fga;
        t.tgm = c.tgm;
        t.ftm = c.ftm;
        t.fta = c.fta;
        t.points = c.points;
        // Both come back as optionals that are empty when their denominator is zero.
        const auto efg = t.effectiveFieldGoals();
        const auto ts = t.trueShooting();
        EXPECT_EQ(efg.has_value(), c.efg >= 0) << c.fga;
        EXPECT_EQ(ts.has_value(), c.ts >= 0) << c.fga;
        // Values are compared only when the case expects a percentage and one was returned.
        if (efg && c.efg >= 0) EXPECT_NEAR(*efg, c.efg, Eps);
        if (ts && c.ts >= 0) EXPECT_NEAR(*ts, c.ts, Eps);
    }
    // Two games: the percentages of the sums, not the average of each game's percentage.
    Game first = game("2026-01-01", true, 1, 0, "Utah", 6);
    first.fgm = 3, first.fga = 4, first.tgm = 0;
    Game second = game("2026-01-02", true, 1, 0, "Utah", 9);
    second.fgm = 3, second.fga = 12, second.tgm = 3, second.fta = 0;
    // Row 0 of the table is the total split. Column values are looked up by field name.
    const ResultSet table = PlayerSplits::table(PlayerSplits::split({first, second}), false);
    EXPECT_NEAR(table.value(0, "eFG%").toDouble(), (6 + 1.5) / 16 * 100, Eps);
    EXPECT_NEAR(table.value(0, "TS%").toDouble(), 15 / (2 * 16.0) * 100, Eps);
}

TEST(PlayerSplits, CountingColumnsPerGameOrPer36Minutes)
{
    Game a = game("2026-01-01", true, 1, 0, "Utah", 20, 24);
    a.rebounds = 6, a.assists = 3, a.fgm = 8, a.fga = 16;
    Game b = game("2026-01-03", false, 0, 1, "Utah", 10, 24);
    b.rebounds = 2, b.assists = 1, b.fgm = 4, b.fga = 8;
    // Two games of 24 minutes: 30 points, 8 rebounds and 12 of 24 shooting in total.
    const std::vector<PlayerSplits::Split> splits = PlayerSplits::split({a, b});
    struct Case {
        bool per36;
        double minutes, points, rebounds;
    };
    // Per game: 30/2 = 15 points and 8/2 = 4 rebounds. Per 36 minutes: 30·36/48 = 22.5 and 8·36/48
    // = 6. FG% stays 50 either way.
    for (const Case& c : {Case{false, 24, 15, 4}, Case{true, 24, 22.5, 6}}) {
        const ResultSet t = PlayerSplits::table(splits, c.per36);
        // The first column is the split name, followed by the model's fixed column list.
        EXPECT_EQ(t.fieldNames(), QStringList{"Split"} + PlayerSplits::kColumns);
        EXPECT_EQ(t.value(0, "G").toInt(), 2);
        EXPECT_NEAR(t.value(0, "MIN").toDouble(), c.minutes, Eps) << c.per36;
        EXPECT_NEAR(t.value(0, "PTS").toDouble(), c.points, Eps) << c.per36;
        EXPECT_NEAR(t.value(0, "REB").toDouble(), c.rebounds, Eps) << c.per36;
        EXPECT_NEAR(t.value(0, "FG%").toDouble(), 50, Eps);
        // A split without games leaves its rates empty.
        const int none = rowNamed(t, "0 дней отдыха");
        ASSERT_GE(none, 0);
        EXPECT_EQ(t.value(none, "G").toInt(), 0);
        // With no games, the rate columns are null rather than zero, so no division by zero is
        // shown.
        EXPECT_TRUE(t.value(none, "PTS").isNull());
        EXPECT_EQ(t.displayText(0, 2), "24.0");  // minutes stay per game
    }
}

// ---- On the hand-made league ---------------------------------------------------------------

class PlayerSplitsOnLeague : public HandFixtureTest {
protected:
    // Sums of the player's lines over the games of season 2007-08 the condition keeps (plain
    // SQLite on ps02 joined with sched and the team rows of ts02): games, points, FGM, FGA, TGM,
    // FTA, minutes.
    struct Sums {
        // Sum fields in the same order that plainSums reads the query's columns.
        int games = 0, points = 0, fgm = 0, fga = 0, tgm = 0, fta = 0;
        double minutes = 0;
    };
    // SQLite's total() gives 0.0 over no rows and count(*) gives 0, so a condition that keeps
    // nothing yields all zeros. The condition text is pasted into the WHERE clause as raw SQL.
    static Sums plainSums(qint64 player, const QString& condition)
    {
        const auto rows = plainRows(league().file(),
            QStringLiteral("SELECT count(*), total(p.Pts), total(p.FGM), total(p.FGA), total(p.TGM), total(p.FTA), "
                           "total(p.Mins) FROM ps02 p JOIN sched s ON s.GKey = p.PGKey "
                           "JOIN ts02 own ON own.TGKEY = p.PGKey AND own.STEAMADR = p.PTEAMADR "
                           "JOIN ts02 other ON other.TGKEY = p.PGKey AND other.STEAMADR = p.WTEAMADR "
                           "JOIN db1 o ON o.BTADR = p.WTEAMADR WHERE p.PADR = %1 AND (%2)")
                .arg(player)
                .arg(condition));
        // An aggregate with no GROUP BY returns one row; any other count leaves the sums at zero.
        if (rows.size() != 1) return {};
        const std::vector<QVariant>& r = rows.front();
        return {r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt(), r[4].toInt(), r[5].toInt(), r[6].toDouble()};
    }
};

TEST_F(PlayerSplitsOnLeague, SplitsAgreeWithPlainSums)
{
    struct Case {
        qint64 player;
        const char* split;
        const char* condition;  // plain SQL over p (his line), s (the game), own, other, o (opponent)
    };
    const Case cases[] = {
        // Hill played game 4 for Denver and game 6 for Utah: both count.
        {303, "Всего", "1"},
        {303, "vs Utah", "o.TNAME = 'Utah'"},
        {303, "vs Boston", "o.TNAME = 'Boston'"},
        {303, "Дома", "s.HTEAMADR = p.PTEAMADR"},
        {303, "Поражения", "own.sFnl < other.sFnl"},
        // Archer: games 3 (Jan 5), 6 (Jan 8), 7 (Jan 9), 8 (Jan 10); 7 and 8 on the day after a game.
        {101, "Всего", "1"},
        {101, "В гостях", "s.ATEAMADR = p.PTEAMADR"},
        {101, "Победы", "own.sFnl > other.sFnl"},
        {101, "Январь", "strftime('%m', s.GDate) = '01'"},
        {101, "0 дней отдыха", "p.PGKey IN (7, 8)"},
        {101, "2+ дня отдыха", "p.PGKey = 6"},
        {101, "1 день отдыха", "0"},
        {101, "Последние 5", "1"},
        {101, "vs Denver", "o.TNAME = 'Denver'"},
        {201, "vs Boston", "o.TNAME = 'Boston'"},
    };
    // One model over the current season serves every case. The per-game table is rebuilt for each
    // case.
    PlayerStatsModel model(read(), current());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " " + c.split);
        const ResultSet rows = model.splits(c.player, false);
        // The row is found by the "Split" column, so the cases depend on names, not positions.
        const int r = rowOf(rows, "Split", QString::fromUtf8(c.split));
        ASSERT_GE(r, 0);
        const Sums sums = plainSums(c.player, QString::fromUtf8(c.condition));
        EXPECT_EQ(rows.value(r, "G").toInt(), sums.games);
        // A split with no games, such as Archer's one-day rest, is checked only for a null PTS,
        // since every rate would divide by zero.
        if (sums.games == 0) {
            EXPECT_TRUE(rows.value(r, "PTS").isNull());
            continue;
        }
        EXPECT_NEAR(rows.value(r, "PTS").toDouble(), double(sums.points) / sums.games, Eps);
        EXPECT_NEAR(rows.value(r, "MIN").toDouble(), sums.minutes / sums.games, Eps);
        EXPECT_NEAR(rows.value(r, "FG%").toDouble(), 100.0 * sums.fgm / sums.fga, Eps);
        EXPECT_NEAR(rows.value(r, "eFG%").toDouble(), 100.0 * (sums.fgm + 0.5 * sums.tgm) / sums.fga, Eps);
        // True shooting uses the same 0.44 free-throw weight as the unit test above.
        EXPECT_NEAR(rows.value(r, "TS%").toDouble(), 100.0 * sums.points / (2 * (sums.fga + 0.44 * sums.fta)), Eps);
        // The per-36 table is read at the same row index r, which assumes both tables list the
        // splits in the same order.
        const ResultSet per36 = model.splits(c.player, true);
        // Per-36 points are 36 times the point sum over the minute sum, not an average of each
        // game's rate.
        EXPECT_NEAR(per36.value(r, "PTS").toDouble(), 36.0 * sums.points / sums.minutes, Eps);
    }
}

TEST_F(PlayerSplitsOnLeague, TheSeasonsPlayersAndTheirIds)
{
    PlayerStatsModel model(read(), current());
    // Each entry carries a display name. The list is compared only by these names.
    const QList<PlayerStatsModel::ChartPlayer> players = model.splitsPlayers();
    QStringList listed;
    for (const auto& p : players) listed << p.name;
    // Once each, traded or not, in surname order.
    EXPECT_EQ(listed.count("H.Hill"), 1);
    EXPECT_EQ(listed.size(), 11);
    EXPECT_EQ(listed.front(), "A.Archer");
    struct Case {
        const char* player;
        const char* team;
        qint64 id;
    };
    // The same name with either of Hill's teams gives id 303. A name paired with a team he never
    // played for gives 0.
    for (const Case& c : {Case{"H.Hill", "Denver", 303}, Case{"H.Hill", "Utah", 303}, Case{"D.O'Dell", "O'Brien City", 201},
                          Case{"A.Archer", "Utah", 0}})
        EXPECT_EQ(model.playerId(c.player, c.team), c.id) << c.player << " " << c.team;
    // The three rest rows appear even though Archer's one-day bucket is empty, while only January
    // appears among the months.
    EXPECT_EQ(model.splits(101, false).rowCount(), 5 + 1 + 3 + 2 + 4);  // fixed, one month, rest, last, 4 opponents
}

} // namespace
} // namespace zorvex::testviews
