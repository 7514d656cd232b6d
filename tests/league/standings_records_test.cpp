// The standings' record columns: games behind, home and road records, last ten and streak,
// on hand-made games and on the hand-made league, where they are checked against the games
// read with plain SQLite.
#include "league/RosterQueries.h"
#include "league/StandingsQueries.h"
#include "league/StandingsRecords.h"
#include "support/HandFixtureTest.h"

#include <sqlite3.h>

using namespace zorvex;
using zorvex::testviews::HandFixtureTest;

namespace {

using Game = StandingsRecords::Game;

// "WWL..." at home, "wwl..." on the road, "-" and "." level at home and on the road.
std::vector<Game> games(const char* text)
{
    std::vector<Game> list;
    for (const char* c = text; *c; ++c) {
        const char up = char(std::toupper(*c));
        const bool home = std::isupper(static_cast<unsigned char>(*c)) || *c == '-';
        list.push_back({home, up == 'W' ? 1 : up == 'L' ? -1 : 0});
    }
    return list;
}

} // namespace

TEST(StandingsRecords, RecordOfTheGames)
{
    struct Case {
        const char* games;
        int homeW, homeL, roadW, roadL, lastW, lastL;
        const char* streak;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0, 0, 0, ""},
        {"W", 1, 0, 0, 0, 1, 0, "W1"},
        {"wwl", 0, 0, 2, 1, 2, 1, "L1"},
        {"LwWW", 2, 1, 1, 0, 3, 1, "W3"},
        // Twelve games: the last ten leave out the first two (two home wins).
        {"WWllLLwWLllL", 3, 4, 1, 4, 2, 8, "L4"},
        // A level game ends a streak and counts as neither.
        {"WW-", 2, 0, 0, 0, 2, 0, ""},
        {"W.l", 1, 0, 0, 1, 1, 1, "L1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.games);
        const TeamRecord r = StandingsRecords::recordOf(games(c.games));
        EXPECT_EQ(StandingsRecords::recordText(r.homeWins, r.homeLosses), StandingsRecords::recordText(c.homeW, c.homeL));
        EXPECT_EQ(StandingsRecords::recordText(r.roadWins, r.roadLosses), StandingsRecords::recordText(c.roadW, c.roadL));
        EXPECT_EQ(r.lastWins, c.lastW);
        EXPECT_EQ(r.lastLosses, c.lastL);
        EXPECT_EQ(StandingsRecords::streakText(r.streak), QString(c.streak));
    }
    EXPECT_EQ(StandingsRecords::recordText(7, 3), "7-3");
}

TEST(StandingsRecords, GamesBehindCountsHalfGames)
{
    struct Case {
        int leaderW, leaderL, w, l;
        double behind;
    };
    const Case cases[] = {
        {10, 2, 10, 2, 0}, {10, 2, 9, 2, 0.5}, {10, 2, 9, 3, 1}, {10, 2, 7, 6, 3.5}, {10, 2, 15, 4, -1.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StandingsRecords::gamesBehind(c.leaderW, c.leaderL, c.w, c.l), c.behind)
            << c.w << "-" << c.l << " behind " << c.leaderW << "-" << c.leaderL;
}

namespace {

// A team's games of a season, read with plain SQLite: in key order, at home or not, won, lost.
struct PlainGame {
    qint64 team;
    bool home;
    int result;
};

std::vector<PlainGame> plainGames(const QString& file, const QString& table, int conference)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QString sql = QStringLiteral(
        "SELECT t.BTADR, s.HTEAMADR = t.BTADR, own.sFnl, other.sFnl FROM db1 t "
        "JOIN %1 own ON own.STEAMADR = t.BTADR JOIN %1 other ON other.TGKEY = own.TGKEY AND other.VTEAMADR = t.BTADR "
        "JOIN sched s ON s.GKey = own.TGKEY WHERE t.CONFERENCE = %2 ORDER BY t.BTADR, s.GKey").arg(table).arg(conference);
    sqlite3_stmt* statement = nullptr;
    std::vector<PlainGame> rows;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const int own = sqlite3_column_int(statement, 2), other = sqlite3_column_int(statement, 3);
            rows.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int(statement, 1) != 0,
                            own > other ? 1 : own < other ? -1 : 0});
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

} // namespace

class StandingsRecordsOnLeague : public HandFixtureTest {};

TEST_F(StandingsRecordsOnLeague, ColumnsFollowTheGames)
{
    struct Row {
        const char* team;
        double behind;
        const char *home, *road, *last, *streak;
    };
    struct Case {
        const char* table;
        int conference;
        std::vector<Row> rows;
    };
    // Season 2007-08: Boston W (home), W (at Utah), L (at Denver), W (home); O'Brien City L (at
    // Boston), W (home); Utah W (at Denver), L (home); Denver L (home), L (at O'Brien), W (home).
    // Season 2006-07: Boston W (home), W (at Denver); Denver L, L.
    const Case cases[] = {
        {"ts02", 1, {{"Boston", 0, "2-0", "1-1", "3-1", "W1"}, {"O'Brien City", 1, "1-0", "0-1", "1-1", "W1"}}},
        {"ts02", 0, {{"Utah", 0, "0-1", "1-0", "1-1", "L1"}, {"Denver", 0.5, "1-1", "0-1", "1-2", "W1"}}},
        {"ts01", 1, {{"Boston", 0, "1-0", "1-0", "2-0", "W2"}}},
        {"ts01", 0, {{"Denver", 0, "0-1", "0-1", "0-2", "L2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " conference " + std::to_string(c.conference));
        ZV_RUN(standings, RosterQueries::standings(c.table, c.conference));
        ZV_RUN(games, StandingsQueries::teamGames(c.table, c.conference));
        const ResultSet rs = StandingsRecords::withRecords(standings, games);
        // The standings' own fields stay first, unchanged.
        ASSERT_EQ(rs.fieldCount(), 13);
        EXPECT_EQ(rs.fieldNames().mid(0, 8), standings.fieldNames());
        EXPECT_EQ(rs.fieldNames().mid(8), QStringList({"GB", "Home", "Road", "L10", "Strk"}));
        ASSERT_EQ(rs.rowCount(), int(c.rows.size()));
        for (int r = 0; r < rs.rowCount(); ++r) {
            for (int f = 0; f < 8; ++f) EXPECT_EQ(rs.value(r, f), standings.value(r, f));
            const Row& e = c.rows[r];
            EXPECT_EQ(rs.value(r, 0).toString().mid(10), e.team);
            EXPECT_DOUBLE_EQ(rs.value(r, "GB").toDouble(), e.behind);
            EXPECT_EQ(rs.value(r, "Home").toString(), e.home);
            EXPECT_EQ(rs.value(r, "Road").toString(), e.road);
            EXPECT_EQ(rs.value(r, "L10").toString(), e.last);
            EXPECT_EQ(rs.value(r, "Strk").toString(), e.streak);
        }

        // The same columns worked out from the games as plain SQLite reads them.
        const std::vector<PlainGame> plain = plainGames(league().file(), c.table, c.conference);
        const qint64 leaderWins = standings.value(0, 2).toInt(), leaderLosses = standings.value(0, 3).toInt();
        for (int r = 0; r < rs.rowCount(); ++r) {
            const qint64 team = rs.value(r, "BTADR").toInt();
            int hw = 0, hl = 0, rw = 0, rl = 0, w = 0, l = 0;
            std::vector<int> results;
            for (const PlainGame& g : plain) {
                if (g.team != team) continue;
                (g.home ? hw : rw) += g.result > 0;
                (g.home ? hl : rl) += g.result < 0;
                w += g.result > 0;
                l += g.result < 0;
                results.push_back(g.result);
            }
            EXPECT_EQ(rs.value(r, "Home").toString(), QString("%1-%2").arg(hw).arg(hl));
            EXPECT_EQ(rs.value(r, "Road").toString(), QString("%1-%2").arg(rw).arg(rl));
            EXPECT_DOUBLE_EQ(rs.value(r, "GB").toDouble(), ((leaderWins - w) + (l - leaderLosses)) / 2.0);
            ASSERT_FALSE(results.empty());
            int run = 0;
            for (auto g = results.rbegin(); g != results.rend() && *g == results.back(); ++g) ++run;
            EXPECT_EQ(rs.value(r, "Strk").toString(), QString(results.back() > 0 ? "W%1" : "L%1").arg(run));
        }
    }
}
