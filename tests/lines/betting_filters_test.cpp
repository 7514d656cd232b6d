// The bettor's filters of the line standings and their game lists on the hand-made league with
// its third season (HandFixtureLineSeason): pushes and margins, favourites and underdogs, a
// spread range, the last five games, the situations of the previous game and of the opponent,
// and the spans of seasons. Each table is checked by hand for Boston and, for every team, against
// the games read with plain SQLite and counted here.
#include "league/LineQueries.h"
#include "models/LineStatsModel.h"
#include "support/HandFixtureLineSeason.h"
#include "support/HandFixtureTest.h"

#include <sqlite3.h>

#include <functional>
#include <map>

namespace zorvex::testviews {
namespace {

// Tolerance for margins, which are averages of scores and of spreads in halves.
constexpr double Eps = 1e-9;

// One team's game as plain SQLite reads it from a season's tables.
struct PlainGame {
    // Game key from sched; a team's games come out ordered by day, then by this key.
    qint64 key = 0;
    // GDate as text; days are compared as strings, as in recordBefore.
    QString day;
    qint64 team = 0, opponent = 0;
    bool home = false;
    // The team's own final score and its opponent's.
    int own = 0, other = 0;
    // False when the LEFT JOIN finds no line row for this team in this game; spread and total then
    // read as 0.
    bool hasLine = false;
    double spread = 0, total = 0;  // points
};

struct PlainTeam {
    QString name;
    // A conference of -1 is skipped when every team is compared.
    int conference = 0, division = 0;
};

class BettingFiltersTest : public HandFixtureTest {
protected:
    // Runs once for the whole suite: the base fixture first, then the third season's tables are
    // added to the same file, so every test reads the line season.
    static void SetUpTestSuite()
    {
        HandFixtureTest::SetUpTestSuite();
        addLineSeason(league().file());
    }

    static const SeasonContext& season()
    {
        // A function-local static, built on the first call and shared by all tests after.
        static const SeasonContext s = lineSeason();
        return s;
    }

    // Every team's games of the season's tables, by day, and the teams of the league.
    static std::vector<PlainGame> plainGames(const QString& teamTable, const QString& lineTable)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(league().file().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        // Each game yields two rows, one per side: own is the team's box score and other is its
        // opponent's. The LEFT JOIN keeps games without a line for the team. Rows are ordered by
        // day, then key, so a team's list is in playing order, which "last 5" and the after-a-game
        // filters rely on.
        const QString sql = QStringLiteral(
            "SELECT s.GKey, s.GDate, own.STEAMADR, own.VTEAMADR, s.HTEAMADR = own.STEAMADR, own.sFnl, other.sFnl, "
            "l.GFora, l.GTotal FROM sched s JOIN %1 own ON own.TGKEY = s.GKey "
            "JOIN %1 other ON other.TGKEY = s.GKey AND other.STEAMADR = own.VTEAMADR "
            "LEFT JOIN %2 l ON l.LGKEY = s.GKey AND l.LSTEAMADR = own.STEAMADR ORDER BY s.GDate, s.GKey")
                                .arg(teamTable, lineTable);
        sqlite3_stmt* statement = nullptr;
        std::vector<PlainGame> rows;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                PlainGame g;
                g.key = sqlite3_column_int64(statement, 0);
                g.day = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
                g.team = sqlite3_column_int64(statement, 2);
                g.opponent = sqlite3_column_int64(statement, 3);
                g.home = sqlite3_column_int(statement, 4) != 0;
                g.own = sqlite3_column_int(statement, 5);
                g.other = sqlite3_column_int(statement, 6);
                g.hasLine = sqlite3_column_type(statement, 7) != SQLITE_NULL;
                // GFora and GTotal are stored in tenths of a point.
                g.spread = sqlite3_column_double(statement, 7) / 10;
                g.total = sqlite3_column_double(statement, 8) / 10;
                rows.push_back(g);
            }
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    static std::map<qint64, PlainTeam> plainTeams()
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(league().file().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        std::map<qint64, PlainTeam> teams;
        // Every team of db1, keyed by its BTADR.
        if (sqlite3_prepare_v2(db, "SELECT BTADR, TNAME, CONFERENCE, DIVISION FROM db1", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                teams[sqlite3_column_int64(statement, 0)] = {
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))),
                    sqlite3_column_int(statement, 2), sqlite3_column_int(statement, 3)};
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return teams;
    }

    // The standings and a team's games as the line views read them, a span of seasons too.
    static ResultSet standings(const SeasonContext& from, LineMeasure measure, const LineFilters& filters)
    {
        // from chooses the season and its tables; the standings are over Segment::Game with the
        // third argument left empty.
        return LineStatsModel(read(), from).standings(measure, Segment::Game, {}, filters);
    }
    static ResultSet games(const QString& team, const LineFilters& filters)
    {
        // Game lists are always read from the line season.
        return LineStatsModel(read(), season()).gameList(team, Segment::Game, filters);
    }

    static QStringList keys(const ResultSet& rs)
    {
        QStringList k;
        // GKEY is read as text so the list compares directly with expected key strings.
        for (int r = 0; r < rs.rowCount(); ++r) k << rs.value(r, "GKEY").toString();
        return k;
    }
};

// ---- Boston by hand ----------------------------------------------------------------------

TEST_F(BettingFiltersTest, BostonsTablesByHand)
{
    struct Case {
        const char* name;
        LineMeasure measure;
        std::function<void(LineFilters&)> change;
        int games, won, lost, pushes;
        double margin;
    };
    // The margin is the average per counted game: for "wins", Boston's score differences add up to
    // 15 over 7 games, giving 15/7.
    const Case cases[] = {
        {"wins", LineMeasure::WinLoss, [](LineFilters&) {}, 7, 4, 3, 0, 15.0 / 7},
        // game 33: +4 and lost by 4
        {"spread", LineMeasure::Spread, [](LineFilters&) {}, 7, 3, 3, 1, 2.5 / 7},
        // games 30 and 36 land on their totals
        {"total", LineMeasure::Total, [](LineFilters&) {}, 7, 2, 3, 2, -5.0 / 7},
        {"favourite", LineMeasure::Spread, [](LineFilters& f) { f.role = LineRole::Favourite; }, 4, 2, 2, 0, 0},
        {"underdog", LineMeasure::Spread, [](LineFilters& f) { f.role = LineRole::Underdog; }, 3, 1, 1, 1, 2.5 / 3},
        // spreads -4, +2 and +1.5
        {"spread -4 to 2", LineMeasure::Spread, [](LineFilters& f) { f.spread = SpreadRange{2, -4}; }, 3, 1, 2, 0,
         -5.5 / 3},
        // outright, the spread range needs a line too
        {"wins, favourite", LineMeasure::WinLoss, [](LineFilters& f) { f.role = LineRole::Favourite; }, 4, 3, 1, 0, 5},
        {"last 5", LineMeasure::Spread, [](LineFilters& f) { f.form = LineForm::Last5; }, 5, 2, 2, 1, -1.5 / 5},
        // after games 32 and 33
        {"after a loss", LineMeasure::WinLoss, [](LineFilters& f) { f.situation = Situation::AfterLoss; }, 2, 1, 1, 0, 3},
        {"after a win", LineMeasure::WinLoss, [](LineFilters& f) { f.situation = Situation::AfterWin; }, 4, 2, 2, 0,
         (4 - 4 + 4 - 5) / 4.0},
        // after the covers of 30, 34, 35: games 31, 35, 36
        {"after a cover", LineMeasure::Spread, [](LineFilters& f) { f.situation = Situation::AfterCover; }, 3, 1, 2, 0,
         (-1 + 6 - 3.5) / 3},
        // after the failures of 31 and 32: games 32 and 33; the push of 33 counts for neither
        {"after a failed cover", LineMeasure::Spread, [](LineFilters& f) { f.situation = Situation::AfterFailedCover; },
         2, 0, 1, 1, -4},
        {"division", LineMeasure::WinLoss, [](LineFilters& f) { f.situation = Situation::OwnDivision; }, 2, 1, 1, 0, 0},
        {"conference", LineMeasure::Spread, [](LineFilters& f) { f.situation = Situation::OwnConference; }, 2, 1, 1, 0,
         -1},
        // O'Brien City is 1-0 before game 32 and 2-0 before game 35; Denver and Utah never above .500
        {"above .500", LineMeasure::WinLoss, [](LineFilters& f) { f.situation = Situation::AboveHalf; }, 2, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineFilters filters;
        c.change(filters);
        const ResultSet rs = standings(season(), c.measure, filters);
        // Columns 1 to 3 hold games, won and lost; the push and margin columns are looked up by
        // name.
        ASSERT_EQ(rs.fieldCount(), 9);
        // rowOf returns a negative index when the team is absent, which the ASSERT turns into a
        // failure.
        const int r = rowOf(rs, "Team", "Boston");
        ASSERT_GE(r, 0);
        EXPECT_EQ(rs.value(r, 1).toInt(), c.games);
        EXPECT_EQ(rs.value(r, 2).toInt(), c.won);
        EXPECT_EQ(rs.value(r, 3).toInt(), c.lost);
        EXPECT_EQ(rs.value(r, "___P").toInt(), c.pushes);
        EXPECT_NEAR(rs.value(r, "___M").toDouble(), c.margin, Eps);
    }
}

TEST_F(BettingFiltersTest, GameListsFollowTheFilters)
{
    struct Case {
        const char* name;
        std::function<void(LineFilters&)> change;
        QStringList keys;
    };
    // Keys are listed newest first. Boston's seven games all fall within the last ten, so "last
    // 10, home" keeps just the home games.
    const Case cases[] = {
        {"every game", [](LineFilters&) {}, {"36", "35", "34", "33", "32", "31", "30"}},
        {"favourite", [](LineFilters& f) { f.role = LineRole::Favourite; }, {"34", "32", "31", "30"}},
        {"underdog", [](LineFilters& f) { f.role = LineRole::Underdog; }, {"36", "35", "33"}},
        {"last 5", [](LineFilters& f) { f.form = LineForm::Last5; }, {"36", "35", "34", "33", "32"}},
        {"last 10, home", [](LineFilters& f) {
             f.form = LineForm::Last10;
             f.homeAway = HomeAway::Home;
         }, {"36", "34", "32", "30"}},
        {"after a loss", [](LineFilters& f) { f.situation = Situation::AfterLoss; }, {"34", "33"}},
        {"division", [](LineFilters& f) { f.situation = Situation::OwnDivision; }, {"35", "32"}},
        {"above .500", [](LineFilters& f) { f.situation = Situation::AboveHalf; }, {"35", "32"}},
        // every season: the line games of seasons 1 and 2 follow (game 2 has no line, game 8 is an
        // exhibition)
        {"all seasons", [](LineFilters& f) { f.seasons = SeasonSpan::All; },
         {"36", "35", "34", "33", "32", "31", "30", "7", "6", "3", "1"}},
        {"all seasons, underdog", [](LineFilters& f) {
             f.seasons = SeasonSpan::All;
             f.role = LineRole::Underdog;
         }, {"36", "35", "33", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineFilters filters;
        c.change(filters);
        EXPECT_EQ(keys(games("Boston", filters)), c.keys);
    }
}

TEST_F(BettingFiltersTest, SeasonSpansCountEverySeasonsGames)
{
    // Seen from season 2007-08, the last three seasons are the first two; every season adds 2008-09.
    SeasonContext second = season();
    second.SeasonIndex = "2";
    second.SeasonTeamTable = "ts02";
    second.SeasonLineTable = "ls02";
    struct Case {
        const char* name;
        const SeasonContext* from;
        SeasonSpan span;
        LineMeasure measure;
        int games, won, lost, pushes;
    };
    // Traced: last 3 from season 2 covers seasons 1 and 2 (5 games, 4-1); adding season 3's 7
    // games (4-3) gives 12 games, 8-4. In spread terms that is 1+3+7 = 11 games, 1+1+3 = 5 won,
    // 0+1+3 = 4 lost and 0+1+1 = 2 pushes.
    const Case cases[] = {
        {"this season", &second, SeasonSpan::This, LineMeasure::WinLoss, 3, 2, 1, 0},
        {"last 3 from 2007-08", &second, SeasonSpan::Last3, LineMeasure::WinLoss, 5, 4, 1, 0},
        {"all from 2007-08", &second, SeasonSpan::All, LineMeasure::WinLoss, 12, 8, 4, 0},
        {"last 3 from 2008-09", &season(), SeasonSpan::Last3, LineMeasure::WinLoss, 12, 8, 4, 0},
        // season 1: only game 1 has a line (Boston -5, won by 10); season 2: 1-1-1; season 3: 3-3-1
        {"all, spread", &second, SeasonSpan::All, LineMeasure::Spread, 11, 5, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineFilters filters;
        filters.seasons = c.span;
        const ResultSet rs = standings(*c.from, c.measure, filters);
        ASSERT_EQ(rs.fieldCount(), 9);
        const int r = rowOf(rs, "Team", "Boston");
        ASSERT_GE(r, 0);
        EXPECT_EQ(rs.value(r, 1).toInt(), c.games);
        EXPECT_EQ(rs.value(r, 2).toInt(), c.won);
        EXPECT_EQ(rs.value(r, 3).toInt(), c.lost);
        EXPECT_EQ(rs.value(r, 4).toInt(), c.pushes);
        // "All Stars" must never appear in any span's table.
        EXPECT_LT(rowOf(rs, "Team", "All Stars"), 0);
    }
    // A league whose lists do not name the line tables reads the shown season alone.
    SeasonContext noLines = second;
    noLines.AllSeasonLineTables.clear();
    // With no line tables listed, the All span falls back to the shown season's table alone.
    EXPECT_EQ(seasonSpanTables(noLines, SeasonSpan::All).size(), 1);
    // Last 3 seen from season 2 yields only seasons 1 and 2; no later season is added.
    EXPECT_EQ(seasonSpanTables(second, SeasonSpan::Last3).size(), 2);
}

TEST_F(BettingFiltersTest, EverySeasonsTableIsTheSumOfItsSeasons)
{
    // Each season's standings on its own, added up by hand, against the span's table.
    std::vector<SeasonContext> seasons;
    for (const char* index : {"1", "2", "3"}) {
        SeasonContext one = season();
        one.SeasonIndex = index;
        one.SeasonTeamTable = QStringLiteral("ts0") + index;
        one.SeasonLineTable = QStringLiteral("ls0") + index;
        seasons.push_back(one);
    }
    // Starts each variant from span All, then applies its change.
    auto with = [](auto change) {
        LineFilters f;
        f.seasons = SeasonSpan::All;
        change(f);
        return f;
    };
    const std::pair<const char*, LineFilters> variants[] = {
        {"every game", with([](LineFilters&) {})},
        {"after a loss", with([](LineFilters& f) { f.situation = Situation::AfterLoss; })},
        {"after a cover", with([](LineFilters& f) { f.situation = Situation::AfterCover; })},
        {"last 5, away", with([](LineFilters& f) {
             f.form = LineForm::Last5;
             f.homeAway = HomeAway::Away;
         })},
        {"above .500, underdog", with([](LineFilters& f) {
             f.situation = Situation::AboveHalf;
             f.role = LineRole::Underdog;
         })},
    };
    for (const auto& [name, filters] : variants) {
        for (LineMeasure measure : {LineMeasure::WinLoss, LineMeasure::Spread, LineMeasure::Total}) {
            SCOPED_TRACE(std::string(name) + " measure " + std::to_string(int(measure)));
            struct Sums {
                qint64 games = 0, won = 0, lost = 0, pushes = 0;
                double margin = 0;
            };
            std::map<QString, Sums> expected;
            LineFilters one = filters;
            // The same filters limited to one season, so each season's table can be summed by
            // hand.
            one.seasons = SeasonSpan::This;
            for (const SeasonContext& s : seasons) {
                const ResultSet rs = standings(s, measure, one);
                for (int r = 0; r < rs.rowCount(); ++r) {
                    Sums& t = expected[rs.value(r, 0).toString()];
                    const qint64 games = rs.value(r, 1).toInt();
                    t.games += games;
                    t.won += rs.value(r, 2).toInt();
                    t.lost += rs.value(r, 3).toInt();
                    t.pushes += rs.value(r, 4).toInt();
                    // Column 6 is the margin per game, so multiplying by games gives the season's
                    // total. For example, 2 games averaging 3 and 4 games averaging -1.5 add up to
                    // 0 over 6 games.
                    t.margin += rs.value(r, 6).toDouble() * double(games);
                }
            }
            const ResultSet all = standings(season(), measure, filters);
            // The span's table must keep the plain header for the measure.
            EXPECT_EQ(all.fieldNames(), lineStandingsFields(measure));
            ASSERT_EQ(all.rowCount(), int(expected.size()));
            // Starts above any share, which is at most 1, so the first row always passes the order
            // check.
            double lastShare = 2;
            for (int r = 0; r < all.rowCount(); ++r) {
                const QString team = all.value(r, 0).toString();
                ASSERT_TRUE(expected.count(team)) << team.toStdString();
                const Sums& t = expected.at(team);
                EXPECT_EQ(all.value(r, 1).toInt(), t.games) << team.toStdString();
                EXPECT_EQ(all.value(r, 2).toInt(), t.won) << team.toStdString();
                EXPECT_EQ(all.value(r, 3).toInt(), t.lost) << team.toStdString();
                EXPECT_EQ(all.value(r, 4).toInt(), t.pushes) << team.toStdString();
                EXPECT_NEAR(all.value(r, 6).toDouble(), t.margin / double(t.games), Eps) << team.toStdString();
                // the best share of wins first
                if (t.won + t.lost == 0) continue;
                const double share = double(t.won) / double(t.won + t.lost);
                EXPECT_LE(share, lastShare + Eps) << team.toStdString();
                // Column 5 is wins over wins plus losses, as a percentage with pushes left out: 3
                // won, 1 lost and 1 push give 75.
                EXPECT_NEAR(all.value(r, 5).toDouble(), 100 * share, Eps) << team.toStdString();
                lastShare = share;
            }
        }
    }
}

// ---- Every team against plain SQLite ---------------------------------------------------

TEST_F(BettingFiltersTest, EveryTeamAgreesWithThePlainGames)
{
    // Season three's tables; the list is ordered by day, so gamesOf returns each team's games in
    // playing order.
    const std::vector<PlainGame> games = plainGames("ts03", "ls03");
    const std::map<qint64, PlainTeam> teams = plainTeams();
    // The team's games of the season by day, and the previous one of a game.
    auto gamesOf = [&](qint64 team) {
        std::vector<PlainGame> list;
        for (const PlainGame& g : games)
            if (g.team == team) list.push_back(g);
        return list;
    };
    // Wins minus losses from games strictly before the day, with level games adding 0; games on
    // the same day are left out. A positive balance means above .500.
    auto recordBefore = [&](qint64 team, const QString& day) {
        int balance = 0;
        for (const PlainGame& g : games)
            if (g.team == team && g.day < day) balance += (g.own > g.other) - (g.own < g.other);
        return balance;
    };
    struct Variant {
        const char* name;
        LineFilters filters;
        // whether a game (the index in the team's list) is kept
        std::function<bool(const std::vector<PlainGame>&, size_t)> keeps;
    };
    auto with = [](auto change) {
        LineFilters f;
        change(f);
        return f;
    };
    // Each keeps mirrors its filter on a game's index in the team's list. The range is inclusive
    // at both ends, "last 5" keeps the final five indices, and every after-a-game filter needs a
    // previous game, so the first game never passes.
    const std::vector<Variant> variants = {
        {"favourite", with([](LineFilters& f) { f.role = LineRole::Favourite; }),
         [](const auto& list, size_t k) { return list[k].spread < 0; }},
        {"underdog", with([](LineFilters& f) { f.role = LineRole::Underdog; }),
         [](const auto& list, size_t k) { return list[k].spread > 0; }},
        {"range", with([](LineFilters& f) { f.spread = SpreadRange{-4, 3}; }),
         [](const auto& list, size_t k) { return list[k].spread >= -4 && list[k].spread <= 3; }},
        {"last 5", with([](LineFilters& f) { f.form = LineForm::Last5; }),
         [](const auto& list, size_t k) { return k + 5 >= list.size(); }},
        {"after a win", with([](LineFilters& f) { f.situation = Situation::AfterWin; }),
         [](const auto& list, size_t k) { return k > 0 && list[k - 1].own > list[k - 1].other; }},
        {"after a loss", with([](LineFilters& f) { f.situation = Situation::AfterLoss; }),
         [](const auto& list, size_t k) { return k > 0 && list[k - 1].own < list[k - 1].other; }},
        {"after a cover", with([](LineFilters& f) { f.situation = Situation::AfterCover; }),
         [](const auto& list, size_t k) {
             // A cover means the team's score plus its spread beats the opponent's; landing
             // exactly on it is neither a cover nor a failure.
             return k > 0 && list[k - 1].own + list[k - 1].spread > list[k - 1].other;
         }},
        {"after a failed cover", with([](LineFilters& f) { f.situation = Situation::AfterFailedCover; }),
         [](const auto& list, size_t k) {
             return k > 0 && list[k - 1].own + list[k - 1].spread < list[k - 1].other;
         }},
        {"division", with([](LineFilters& f) { f.situation = Situation::OwnDivision; }),
         [&](const auto& list, size_t k) {
             return teams.at(list[k].opponent).division == teams.at(list[k].team).division;
         }},
        {"above .500", with([](LineFilters& f) { f.situation = Situation::AboveHalf; }),
         [&](const auto& list, size_t k) { return recordBefore(list[k].opponent, list[k].day) > 0; }},
    };
    for (const Variant& v : variants) {
        for (LineMeasure measure : {LineMeasure::WinLoss, LineMeasure::Spread, LineMeasure::Total}) {
            SCOPED_TRACE(std::string(v.name) + " measure " + std::to_string(int(measure)));
            const ResultSet rs = standings(season(), measure, v.filters);
            for (const auto& [key, team] : teams) {
                // Teams with conference -1 are not compared.
                if (team.conference == -1) continue;
                const std::vector<PlainGame> list = gamesOf(key);
                int won = 0, lost = 0, pushes = 0;
                double margin = 0;
                for (size_t k = 0; k < list.size(); ++k) {
                    if (!v.keeps(list, k)) continue;
                    const PlainGame& g = list[k];
                    // Traced for Spread: own 90, spread -4 and other 86 give 86 against 86, a
                    // push. Total compares both scores added together with the line's total.
                    const double a = measure == LineMeasure::WinLoss ? g.own
                                     : measure == LineMeasure::Spread ? g.own + g.spread
                                                                      : g.own + g.other;
                    const double b = measure == LineMeasure::Total ? g.total : g.other;
                    won += a > b;
                    lost += a < b;
                    pushes += a == b;
                    margin += a - b;
                }
                const int count = won + lost + pushes;
                const int r = rowOf(rs, "Team", team.name);
                // A team with no kept games must be absent from the table rather than shown with
                // zeros.
                if (count == 0) {
                    EXPECT_LT(r, 0) << team.name.toStdString();
                    continue;
                }
                ASSERT_GE(r, 0) << team.name.toStdString();
                EXPECT_EQ(rs.value(r, 1).toInt(), count) << team.name.toStdString();
                EXPECT_EQ(rs.value(r, 2).toInt(), won) << team.name.toStdString();
                EXPECT_EQ(rs.value(r, 3).toInt(), lost) << team.name.toStdString();
                EXPECT_EQ(rs.value(r, 4).toInt(), pushes) << team.name.toStdString();
                // Column 6 is the average margin over every counted game, pushes included.
                EXPECT_NEAR(rs.value(r, 6).toDouble(), margin / count, Eps) << team.name.toStdString();
            }
        }
    }
}

TEST_F(BettingFiltersTest, SpreadBoundsAreNumbersWithAPoint)
{
    LineFilters filters;
    // The bounds are given high first; the expected SQL still puts the lower bound in the >= test.
    filters.spread = SpreadRange{3.5, -7.5};
    // first() takes the first query text in the returned list.
    const QStringList text = lineStandingsTexts(season(), LineMeasure::WinLoss, Segment::Game, {}, filters).first();
    // The bounds are scaled to the stored tenths, so -7.5 and 3.5 appear as -75 and 35.
    EXPECT_TRUE(text.contains("And GFora >= -75"));
    EXPECT_TRUE(text.contains("And GFora <= 35"));
    // the outright table reads the team's line when a filter asks for it
    EXPECT_TRUE(text.contains("from db1,sched,ts03 i,ts03 j,ls03"));
}

} // namespace
} // namespace zorvex::testviews
