// Every view text gives the same rows in the same order with the translator's rewrite passes,
// all of them and each alone, and without them: on the hand-made league, on the same league
// with duplicate and Null rows added, and on a generated league.

#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/JetPassSet.h"
#include "support/DemoLeagues.h"
#include "support/HandFixture.h"
#include "support/ViewTexts.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvex::testviews {
namespace {

// The ways a text is translated besides as written: with all the rewrite passes, and with
// each pass alone.
struct Way {
    std::string name;
    JetPassSet passes;
};

std::vector<Way> everyWay()
{
    std::vector<Way> ways = {{"all passes", JetPassSet::all()}};
    for (JetPass pass : JetPassSet::every()) ways.push_back({JetPassSet::name(pass), {pass}});
    return ways;
}

// The same field names and values, of the same kinds, in the same order.
bool sameRows(const ResultSet& fast, const ResultSet& plain)
{
    EXPECT_EQ(fast.fieldNames(), plain.fieldNames());
    EXPECT_EQ(fast.rowCount(), plain.rowCount());
    if (fast.fieldNames() != plain.fieldNames() || fast.rowCount() != plain.rowCount()) return false;
    for (int r = 0; r < fast.rowCount(); ++r)
        for (int f = 0; f < fast.fieldCount(); ++f)
            if (!(fast.value(r, f) == plain.value(r, f)) || fast.value(r, f).kind() != plain.value(r, f).kind()) {
                ADD_FAILURE() << "row " << r << " field " << f << ": " << fast.value(r, f).toString().toStdString()
                              << " rewritten, " << plain.value(r, f).toString().toStdString() << " as written";
                return false;
            }
    return true;
}

// Runs every text through a connection to the file without the rewrites and through one for
// each way; returns how many texts each way rewrites.
std::vector<int> expectSameRowsEveryWay(const QString& file, const SeasonContext& season, const ViewTextSubjects& subjects)
{
    const std::vector<Way> ways = everyWay();
    Connection asWritten(file, Connection::Mode::ReadOnly);
    asWritten.setRewrites(false);
    std::vector<std::unique_ptr<Connection>> rewritten;
    for (const Way& way : ways) {
        rewritten.push_back(std::make_unique<Connection>(file, Connection::Mode::ReadOnly));
        rewritten.back()->setRewrites(way.passes);
    }
    std::vector<int> changed(ways.size(), 0);
    int compared = 0, differing = 0;
    for (const auto& [name, lines] : everyViewText(season, subjects)) {
        SCOPED_TRACE(name);
        const QString text = lines.join(QLatin1Char('\n'));
        std::optional<ResultSet> plain;
        QString plainError;
        try {
            plain = asWritten.query(lines);
        } catch (const DatabaseError& e) {
            plainError = e.databaseMessage();
        }
        for (size_t w = 0; w < ways.size(); ++w) {
            SCOPED_TRACE(ways[w].name);
            Connection& fastWay = *rewritten[w];
            try {
                if (fastWay.translation(text).sql != asWritten.translation(text).sql) ++changed[w];
                const ResultSet fast = fastWay.query(lines);
                if (!plain) {
                    ADD_FAILURE() << "fails only as written: " << plainError.toStdString();
                    continue;
                }
                ++compared;
                if (!sameRows(fast, *plain)) ++differing;
            } catch (const DatabaseError& e) {
                EXPECT_FALSE(plain.has_value()) << "fails only rewritten: " << e.databaseMessage().toStdString();
                EXPECT_EQ(e.databaseMessage(), plainError);
            }
        }
    }
    EXPECT_GT(compared, 100 * int(ways.size()));
    EXPECT_EQ(differing, 0);
    return changed;
}

void exec(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(RewriteEquivalence, HandMadeLeagueBothSeasons)
{
    HandFixture league;
    ASSERT_TRUE(league.isValid());
    const std::vector<int> changed = expectSameRowsEveryWay(league.file(), HandFixture::season(2), {});
    // Each pass alone rewrites some of the texts, all of them together at least as many.
    const std::vector<Way> ways = everyWay();
    for (size_t w = 0; w < ways.size(); ++w) {
        EXPECT_GT(changed[w], 0) << ways[w].name;
        EXPECT_GE(changed.front(), changed[w]) << ways[w].name;
    }
    ViewTextSubjects first;
    first.game = 1;
    first.lastGame = 2;
    first.home = QStringLiteral("Boston");
    first.team = QStringLiteral("Denver");
    first.digits = QStringLiteral("01");
    first.day = QDate(2007, 1, 10);
    first.lastDay = first.today = QDate(2007, 1, 12);
    expectSameRowsEveryWay(league.file(), HandFixture::season(1), first);
}

// Rows the keys allow: Nulls in key fields (twice), duplicates where there is no key.
const char* const kNullsAndDuplicates =
    "INSERT INTO plb (BADR, BPlayer, PTADR, BPS) VALUES (NULL, 'N.Obody', 2, 'G'), (NULL, 'N.Either', 2, 'G'),"
    " (601, NULL, NULL, NULL);"
    "INSERT INTO db1 VALUES (NULL, 'Nowhere', 1, 1), (NULL, 'Elsewhere', 1, 1);"
    "INSERT INTO ts02 SELECT * FROM ts02 WHERE TGKEY = 3;"
    "INSERT INTO ts02 (TGKEY, STEAMADR, VTEAMADR) VALUES (3, NULL, NULL), (NULL, 2, 1);"
    "INSERT INTO ps02 SELECT * FROM ps02 WHERE PGKey = 3 AND PADR = 201;"
    "INSERT INTO ps02 (PGKey, PADR, Player, PTEAMADR, WTEAMADR) VALUES (3, NULL, NULL, 2, 1), (NULL, 201, 'D.O''Dell', 2, 1);"
    "INSERT INTO sched (GKey, Season) VALUES (NULL, 2), (10, NULL);";

TEST(RewriteEquivalence, HandMadeLeagueWithNullsAndDuplicates)
{
    HandFixture league;
    ASSERT_TRUE(league.isValid());
    exec(league.file(), kNullsAndDuplicates);
    expectSameRowsEveryWay(league.file(), HandFixture::season(2), {});
}

TEST(RewriteEquivalence, HandMadeLeagueWithoutKeysAndWithDuplicatePlayersTeamsAndGames)
{
    HandFixture league;
    ASSERT_TRUE(league.isValid());
    exec(league.file(), "DROP INDEX plb_BADR_key; DROP INDEX db1_BTADR_key; DROP INDEX sched_GKey_key;"
                        "INSERT INTO plb SELECT * FROM plb WHERE BADR = 201;"
                        "INSERT INTO db1 SELECT * FROM db1 WHERE BTADR = 1;"
                        "INSERT INTO sched SELECT * FROM sched WHERE GKey = 3;");
    exec(league.file(), kNullsAndDuplicates);
    expectSameRowsEveryWay(league.file(), HandFixture::season(2), {});
}

TEST(RewriteEquivalence, GeneratedLeague)
{
    const testdemo::BuiltDemo& demo = testdemo::demoFor(QDate(2026, 12, 12), 2);
    const QString file = demo.file(QStringLiteral("NBA"));
    Connection read(file, Connection::Mode::ReadOnly);
    SeasonContext season;
    season.SeasonIndex = QStringLiteral("1");
    season.SeasonPlayerTable = QStringLiteral("ps01");
    season.SeasonTeamTable = QStringLiteral("ts01");
    season.SeasonLineTable = QStringLiteral("ls01");
    season.AllSeasonPlayerTables = QStringLiteral("ps01,ps02");
    season.AllSeasonTeamTables = QStringLiteral("ts01,ts02");
    season.AllSeasonLineTables = QStringLiteral("ls01,ls02");
    // The first game of the season that has a box score, its teams, and a player of the away team.
    const ResultSet game = read.query(
        "Select GKey, GDate, a.TNAME, b.TNAME, ATEAMADR from sched, db1 a, db1 b Where Season = 1 And STD <> 0"
        " And a.BTADR = HTEAMADR And b.BTADR = ATEAMADR And GKey In (Select TGKEY from ts01) Order by GKey");
    ASSERT_GT(game.rowCount(), 10);
    ViewTextSubjects x;
    x.game = game.value(0, 0).toInt();
    x.lastGame = game.value(10, 0).toInt();
    x.day = game.value(0, 1).toDate();
    x.lastDay = x.today = game.value(10, 1).toDate();
    x.home = game.value(0, 2).toString();
    x.team = game.value(0, 3).toString();
    x.otherTeam = game.value(1, 2).toString();
    x.digits = QStringLiteral("01");
    const ResultSet player = read.query("Select PADR, Player from ps01 Where PGKey = " + QString::number(x.game)
                                        + " And PTEAMADR = " + QString::number(game.value(0, 4).toInt()) + " Order by PSB");
    ASSERT_GT(player.rowCount(), 1);
    x.player = player.value(0, 0).toInt();
    x.playerName = player.value(0, 1).toString();
    x.otherPlayer = player.value(1, 0).toInt();
    x.otherPlayerName = player.value(1, 1).toString();
    expectSameRowsEveryWay(file, season, x);
}

} // namespace
} // namespace zorvex::testviews
