/*
 * Tests the feed sync end to end. A demo league is generated once, and its feed pages are copied
 * into a per-test temporary folder that a local PageServer serves. FeedSync then runs against that
 * server into a separate, empty data root. Tests may edit the served schedule or box-score files
 * before calling sync(), then check the Report and read the resulting SQLite file through
 * SqliteFile. The dump and comparable helpers turn database contents into ordered text rows, so
 * whole leagues can be compared row by row and a mismatch can be reported by its index.
 */
#include "data/Schema.h"
#include "demo/DemoGenerator.h"
#include "demo/LeagueRules.h"
#include "feed/FeedFixture.h"
#include "feed/FeedSync.h"
#include "refresh/RefreshLock.h"
#include "refresh/RefreshStatus.h"
#include "support/DemoLeagues.h"
#include "support/PageServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zorvex {
namespace {

using testdemo::SqliteFile;
using testfeed::fixture;
using testfeed::replaced;
using testrefresh::PageServer;

const QDate kToday(2026, 7, 10);  // WNBA season under way: games loaded, waiting and today's

// The demo's WNBA league of one season, built once, and its feed folder.
struct Demo {
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    QString file() const { return root() + "/Data [WNBA]/league.sqlite"; }
    QString feed() const { return root() + "/pages/feed/wnba"; }
};
// Returns the shared demo league, generating it only on the first call. Every test reads the same
// league and feed, so none of them may write into its folder; tests copy what they need instead.
const Demo& demo()
{
    // A function-local static initialised by a lambda runs the generation exactly once, even if
    // several threads call demo() at once.
    static Demo* built = [] {
        auto* d = new Demo;
        // Built for kToday, the same date sync() passes as options.today, so the demo and the
        // synced league agree on which games are played, which are waiting and which are today's.
        DemoGenerator::buildLeague(d->root(), "WNBA", kToday, 42, 1);
        return d;
    }();
    return *built;
}

// Copies every file under from into to, keeping relative paths; copy results are ignored.
void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The from prefix is cut off the source path, so from "/x/feed" and source
        // "/x/feed/liveData/a.json" give to + "/liveData/a.json".
        const QString target = to + source.mid(from.size());
        // QFile::copy does not create missing folders, so the target's folder is made first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Truncate lets a shorter body fully replace a longer file. A failed open ends only this
    // helper; the calling test records the fatal failure but keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file yields an empty array, which QJsonDocument::fromJson turns into
    // an empty object further down.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A copy of a feed served on 127.0.0.1, and a data root to sync into.
class FeedSyncTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testrefresh::ensureCoreApplication();
        ASSERT_TRUE(served.isValid() && data.isValid());
        // Each test gets its own copy of the feed, so schedule and box edits never reach the
        // shared demo or other tests.
        copyFolder(demo().feed(), served.path());
        server = std::make_unique<PageServer>(served.path());
        QString error;
        ASSERT_TRUE(server->start(&error)) << error;
    }

    // Runs one sync of the given league from this test's server into this test's data root, with
    // today fixed to kToday and the client's pacing and backoff set low.
    FeedSync::Report sync(const QString& league = "WNBA")
    {
        FeedSync::Options options;
        options.dataRoot = data.path();
        options.league = league;
        options.feedBase = server->baseUrl();
        options.today = kToday;
        options.client.pacingMs = 0;
        options.client.backoffMs = 10;
        return FeedSync(options).run();
    }
    // Path of the synced league inside the data root, laid out the same way as Demo::file.
    QString file(const QString& league = "WNBA") const { return data.path() + "/Data [" + league + "]/league.sqlite"; }
    QString schedulePath() const { return served.path() + "/staticData/scheduleLeagueV2.json"; }
    QString boxPath(const QString& id) const { return served.path() + "/liveData/boxscore/boxscore_" + id + ".json"; }
    // The final games of the schedule that have a box score, in date order.
    QStringList gamesWithBoxScores() const
    {
        QStringList ids;
        // A missing schedule makes season empty, so the loop adds nothing and the list comes back
        // empty.
        const QJsonObject season = QJsonDocument::fromJson(readFile(schedulePath())).object().value("leagueSchedule").toObject();
        for (const QJsonValue& day : season.value("gameDates").toArray())
            for (const QJsonValue& g : day.toObject().value("games").toArray()) {
                const QString id = g.toObject().value("gameId").toString();
                // Keeps only ids whose third character is '2' and whose box file exists in the
                // served copy. Ids are collected in schedule file order, so last() is the latest
                // such game.
                if (id.at(2) == '2' && QFile::exists(boxPath(id))) ids << id;
            }
        return ids;
    }
    // The schedule with one field of a game replaced ("gameStatus").
    void setGameField(const QString& id, const QString& field, const QJsonValue& value)
    {
        // QJsonObject and QJsonArray are values, so every level edited below must be written back
        // into its parent, ending with the whole file; otherwise the change is lost.
        QJsonObject top = QJsonDocument::fromJson(readFile(schedulePath())).object();
        QJsonObject season = top.value("leagueSchedule").toObject();
        QJsonArray days = season.value("gameDates").toArray();
        for (int d = 0; d < days.size(); ++d) {
            QJsonObject day = days[d].toObject();
            QJsonArray games = day.value("games").toArray();
            for (int g = 0; g < games.size(); ++g) {
                QJsonObject game = games[g].toObject();
                if (game.value("gameId").toString() != id) continue;
                // Insert adds the field if absent and overwrites it otherwise; every game carrying
                // this id is changed.
                game.insert(field, value);
                games[g] = game;
            }
            day.insert("games", games);
            days[d] = day;
        }
        season.insert("gameDates", days);
        top.insert("leagueSchedule", season);
        // The whole schedule is rewritten in compact form on each call, so repeated calls stack
        // their edits.
        writeFile(schedulePath(), QJsonDocument(top).toJson(QJsonDocument::Compact));
    }
    // Reads the STD column of one game in the synced league; the tests treat 0 as not yet loaded
    // and 1 as loaded. The id is converted to a number, so "0022000180" becomes GKey 22000180.
    qint64 std(const QString& id) const
    {
        return SqliteFile(file()).number("SELECT STD FROM sched WHERE GKey = " + QString::number(id.toLongLong()));
    }

    // served holds this test's copy of the feed pages; data is where the sync builds its league.
    QTemporaryDir served, data;
    std::unique_ptr<PageServer> server;
};

// Every row of the tables a sync writes, as text, season tables by season name.
QStringList dump(const SqliteFile& db)
{
    QStringList out;
    // ORDER BY on the first two columns gives a stable order, so two dumps of the same content
    // compare equal.
    for (const QString& table : {"db1", "db2", "sched", "plb", "plpos", "settings"})
        for (const QStringList& row : db.rows("SELECT * FROM " + table + " ORDER BY 1, 2")) out << table + ": " + row.join('|');
    // Each db2 row names its season's player, team and line tables. Their rows are labelled with
    // the season name and the table's first two letters, for example "ps" for "ps01", which the
    // filter in the demo-league test relies on.
    for (const QStringList& season : db.rows("SELECT SNAME, SPB, STB, SLB FROM db2"))
        for (int t = 1; t <= 3; ++t)
            for (const QStringList& row : db.rows("SELECT * FROM \"" + season[t] + "\" ORDER BY 1, 2, 3"))
                out << season[0] + " " + season[t].left(2) + ": " + row.join('|');
    return out;
}

// The rows of a league that the feed carries, with teams by name and games by date and teams:
// regular-season games from opening day and playoff games, between teams of the conferences.
QStringList comparable(const SqliteFile& db, const QDate& opening)
{
    // The shared FROM and WHERE for games. Only games between teams with a conference of zero or
    // more are kept, and only those in a Playoffs season or dated on or after opening day. Names
    // and dates stand in for keys, so leagues with different keys can still compare equal.
    const QString games = "FROM sched JOIN db2 ON SInDEX = Season JOIN db1 h ON h.BTADR = HTEAMADR JOIN db1 a ON a.BTADR = ATEAMADR "
                          "WHERE h.CONFERENCE >= 0 AND a.CONFERENCE >= 0 AND (SNAME LIKE 'Playoffs%' OR GDate >= '" +
                          opening.toString(Qt::ISODate) + "')";
    QStringList out;
    for (const QStringList& row : db.rows("SELECT TNAME, CONFERENCE, DIVISION FROM db1 WHERE CONFERENCE >= 0 ORDER BY TNAME"))
        out << "team " + row.join('|');
    for (const QStringList& row : db.rows("SELECT SNAME, SName_s, GDate, h.TNAME, a.TNAME, STD " + games + " ORDER BY GDate, h.TNAME"))
        out << "game " + row.join('|');
    for (const QStringList& season : db.rows("SELECT SNAME, SPB, STB FROM db2")) {
        // The games text is split at "WHERE" so the season's team-line table and its two team
        // joins can be spliced in before the shared filter.
        for (const QStringList& row : db.rows(
                 "SELECT GDate, t.TNAME, o.TNAME, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, SFGM, SFGA, STGM, STGA, SFTM, SFTA, sOReb, sTReb, "
                 "sAst, STo, SStl, SBLk, SPf " + games.left(games.indexOf("WHERE")) + "JOIN \"" + season[2] +
                 "\" ON TGKEY = GKey JOIN db1 t ON t.BTADR = STEAMADR JOIN db1 o ON o.BTADR = VTEAMADR " + games.mid(games.indexOf("WHERE")) +
                 " ORDER BY GDate, t.TNAME"))
            out << "team line " + row.join('|');
        // The same splice for the season's player table, ordered by date, team and PSB.
        for (const QStringList& row : db.rows(
                 "SELECT GDate, t.TNAME, PADR, Player, o.TNAME, PSB, Mins, FGM, FGA, TGM, TGA, FTM, FTA, OReb, TReb, Ast, \"To\", Stl, "
                 "Blk, Pf, Pts " + games.left(games.indexOf("WHERE")) + "JOIN \"" + season[1] +
                 "\" ON PGKey = GKey JOIN db1 t ON t.BTADR = PTEAMADR JOIN db1 o ON o.BTADR = WTEAMADR " + games.mid(games.indexOf("WHERE")) +
                 " ORDER BY GDate, t.TNAME, PSB"))
            out << "player line " + row.join('|');
    }
    return out;
}

TEST_F(FeedSyncTest, ALeagueSyncedFromTheDemosFeedEqualsTheDemosLeague)
{
    const FeedSync::Report report = sync();
    ASSERT_EQ(report.status, kRefreshDone) << report.describe().join('\n').toStdString();
    EXPECT_TRUE(report.created);
    EXPECT_TRUE(report.unknownTeams.isEmpty()) << report.unknownTeams.join(", ");
    EXPECT_GT(report.gamesLoaded, 100);
    EXPECT_GT(report.gamesWaiting, 0);  // played, waiting for the refresh loader in the demo too

    const QDate opening = LeagueRules::forLeague("WNBA").openingDay(2026);
    // Both leagues go through the same comparable, so only rows the feed can carry are compared.
    const QStringList expected = comparable(SqliteFile(demo().file()), opening);
    const QStringList synced = comparable(SqliteFile(file()), opening);
    // The lower bound keeps the row comparison from passing on two nearly empty leagues.
    ASSERT_GT(expected.size(), 3000);
    EXPECT_EQ(synced.size(), expected.size());
    // Compares up to the shorter list so the first differing row is reported with its index even
    // when the sizes differ; ASSERT stops at that first mismatch.
    for (qsizetype i = 0; i < std::min(expected.size(), synced.size()); ++i) ASSERT_EQ(synced[i], expected[i]) << "row " << i;

    // Keys that stay: the game id as a number, the person id as the player.
    const SqliteFile db(file());
    // Every game key must lie inside this range, which the game id read as a number falls into.
    EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE GKey < 1022600001 OR GKey > 1042699999"), 0);
    // Every player line must point at a plb row whose BADR is the same person id.
    EXPECT_EQ(db.number("SELECT count(*) FROM ps01 WHERE PADR NOT IN (SELECT BADR FROM plb)"), 0);
    EXPECT_EQ(db.text("SELECT SNAME FROM db2 WHERE SInDEX = 1"), "Сезон 2026");
    // Today's lines: one row per team, the away team's the negation of the home team's.
    EXPECT_GT(report.linesStored, 0);
    // Each stored line gives two ls01 rows, one per team; for example, 5 lines make 10 rows.
    EXPECT_EQ(db.number("SELECT count(*) FROM ls01 JOIN sched ON GKey = LGkey WHERE GDate = '2026-07-10'"), 2 * report.linesStored);
    // The self-join pairs the two teams' rows of one game: the spreads must be opposite and the
    // totals equal.
    EXPECT_EQ(db.number("SELECT count(*) FROM ls01 h JOIN ls01 a ON a.LGkey = h.LGkey AND a.LSTEAMADR <> h.LSTEAMADR "
                        "WHERE h.GFora <> -a.GFora OR h.GTotal <> a.GTotal"), 0);
    // The feed's base address is recorded in the srv settings row.
    EXPECT_EQ(db.text("SELECT A5 FROM settings WHERE Name = 'srv'"), server->baseUrl());
    // Overtime games carry their overtime points in sOT, and the quarters and overtime make the final.
    EXPECT_GT(db.number("SELECT count(*) FROM ts01 WHERE sOT > 0"), 0);
    // With overtime points in sOT, the four quarters plus sOT must add up to sFnl in every team
    // line.
    EXPECT_EQ(db.number("SELECT count(*) FROM ts01 WHERE sQ1 + sQ2 + sQ3 + sQ4 + sOT <> sFnl"), 0);
}

TEST_F(FeedSyncTest, ASecondSyncChangesNothing)
{
    ASSERT_EQ(sync().status, kRefreshDone);
    // dump covers lines and settings as well, so the second run must leave every written table
    // unchanged.
    const QStringList first = dump(SqliteFile(file()));
    const FeedSync::Report again = sync();
    EXPECT_EQ(again.status, kRefreshDone);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.gamesAdded, 0);
    EXPECT_EQ(again.gamesLoaded, 0);
    EXPECT_EQ(dump(SqliteFile(file())), first);
}

TEST_F(FeedSyncTest, TheDemoLeagueSyncedFromItsOwnFeedGetsTodaysLinesAndNothingElse)
{
    QDir().mkpath(QFileInfo(file()).absolutePath());
    // The demo's league file is put in the data root before syncing, so the sync works on an
    // existing league instead of creating one.
    ASSERT_TRUE(QFile::copy(demo().file(), file()));
    auto games = [this] {
        const SqliteFile db(file());
        // Only teams, seasons, games, players and the season's ps and ts tables are compared;
        // lines and settings are left out because this sync is expected to write them.
        QStringList rows = dump(db).filter(QRegularExpression("^(sched|db1|db2|plb|Сезон 2026 (ps|ts)):"));
        return rows;
    };
    const QStringList before = games();
    const FeedSync::Report report = sync();
    EXPECT_EQ(report.status, kRefreshDone) << report.describe().join('\n').toStdString();
    EXPECT_EQ(report.gamesAdded, 0);
    EXPECT_EQ(report.gamesLoaded, 0);
    EXPECT_TRUE(report.unknownTeams.isEmpty());
    EXPECT_EQ(games(), before);
    // The games of the working day keep their own keys and get the feed's lines.
    const SqliteFile db(file());
    EXPECT_GT(report.linesStored, 0);
    EXPECT_EQ(db.number("SELECT count(*) FROM ls01 JOIN sched ON GKey = LGkey WHERE GDate = '2026-07-10'"), 2 * report.linesStored);
    // An unchanged maximum GKey shows that no game rows were added under new keys.
    EXPECT_EQ(db.number("SELECT max(GKey) FROM sched"), SqliteFile(demo().file()).number("SELECT max(GKey) FROM sched"));
}

TEST_F(FeedSyncTest, GamesWaitUntilFinalWithTheirBoxScoreAndTheNextSyncLoadsThem)
{
    const QStringList ids = gamesWithBoxScores();
    ASSERT_GE(ids.size(), 3);
    // The last three games with box scores each get one obstacle: a status other than final, a
    // missing box file, or a postponed mark.
    const QString notFinal = ids.last(), noBox = ids[ids.size() - 2], postponed = ids[ids.size() - 3];
    setGameField(notFinal, "gameStatus", 2);
    setGameField(postponed, "postponedStatus", "P");
    const QByteArray box = readFile(boxPath(noBox));
    QFile::remove(boxPath(noBox));

    const FeedSync::Report first = sync();
    EXPECT_EQ(first.status, kRefreshDone) << first.describe().join('\n').toStdString();
    // After the first sync all three games must still be unloaded.
    for (const QString& id : {notFinal, noBox, postponed}) EXPECT_EQ(std(id), 0) << id.toStdString();
    const qint64 rows = SqliteFile(file()).number("SELECT count(*) FROM ts01");

    // Restoring status 3, the "A" mark and the box file lets the next sync load all three.
    setGameField(notFinal, "gameStatus", 3);
    setGameField(postponed, "postponedStatus", "A");
    writeFile(boxPath(noBox), box);
    const FeedSync::Report second = sync();
    EXPECT_EQ(second.status, kRefreshDone);
    EXPECT_EQ(second.gamesLoaded, 3);
    for (const QString& id : {notFinal, noBox, postponed}) EXPECT_EQ(std(id), 1) << id.toStdString();
    // Each loaded game adds two team lines, one per team, so three games add 6 rows.
    EXPECT_EQ(SqliteFile(file()).number("SELECT count(*) FROM ts01"), rows + 6);
}

TEST_F(FeedSyncTest, ABrokenFileRefusesItsGameByNameAndKeepsTheRest)
{
    const QStringList ids = gamesWithBoxScores();
    // Cases use ids 1, 4, 7 and 9, so at least ten games with box scores are needed.
    ASSERT_GE(ids.size(), 10);
    const QByteArray sample = readFile(boxPath(ids[1]));
    struct Case {
        QString id;
        QByteArray body;
        QString why;
    };
    // Each case damages one box file in its own way and gives the text its refusal must contain: a
    // cut-off body, a replaced points value, 9 MB of padding against an 8 MB limit, and a removed
    // periods field.
    const std::vector<Case> cases = {
        {ids[1], sample.left(sample.size() * 2 / 3), "no JSON"},
        {ids[4], replaced(readFile(boxPath(ids[4])), "game/homeTeam/players/0/statistics/points", "12"), "statistics.points"},
        {ids[7], readFile(boxPath(ids[7])) + QByteArray(9 * 1024 * 1024, ' '), "larger than 8 MB"},
        {ids[9], replaced(readFile(boxPath(ids[9])), "game/awayTeam/periods", QJsonValue::Undefined), "awayTeam.periods"},
    };
    for (const Case& c : cases) writeFile(boxPath(c.id), c.body);

    const FeedSync::Report report = sync();
    // One or more refusals make the run end with a status other than done, while every other game
    // is still loaded.
    EXPECT_NE(report.status, kRefreshDone);
    EXPECT_EQ(report.gamesLoaded, ids.size() - qsizetype(cases.size()));
    ASSERT_EQ(report.refused.size(), qsizetype(cases.size())) << report.refused.join('\n').toStdString();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Refusals are matched to cases by position, so they must come in the same order as the
        // cases, which are listed in schedule order.
        EXPECT_TRUE(report.refused[i].contains(cases[i].id)) << report.refused[i].toStdString();
        EXPECT_TRUE(report.refused[i].contains(cases[i].why)) << report.refused[i].toStdString();
        EXPECT_EQ(std(cases[i].id), 0);
        EXPECT_EQ(SqliteFile(file()).number("SELECT count(*) FROM ps01 WHERE PGKey = " + QString::number(cases[i].id.toLongLong())), 0);
    }
}

TEST_F(FeedSyncTest, PublicSampleBoxScoreGoesInAsTheFileSays)
{
    // A schedule of the sample's one game, final.
    QByteArray schedule = fixture("scheduleLeagueV2.2020-21.json");
    const QString game = "leagueSchedule/gameDates/0/games/0/";
    schedule = replaced(schedule, game + "gameId", "0022000180");
    schedule = replaced(schedule, game + "gameDateEst", "2021-01-15T00:00:00Z");
    schedule = replaced(schedule, game + "homeTeam",
                        QJsonObject{{"teamId", 1610612738}, {"teamCity", "Boston"}, {"teamName", "Celtics"}, {"teamTricode", "BOS"}});
    schedule = replaced(schedule, game + "awayTeam",
                        QJsonObject{{"teamId", 1610612753}, {"teamCity", "Orlando"}, {"teamName", "Magic"}, {"teamTricode", "ORL"}});
    // The served folder is emptied so this one-game schedule and its box file are all the server
    // has; writeFile recreates the folders.
    QDir(served.path()).removeRecursively();
    writeFile(schedulePath(), schedule);
    writeFile(boxPath("0022000180"), fixture("boxscore_0022000180.json"));

    FeedSync::Options options;
    options.dataRoot = data.path();
    options.league = "NBA";
    options.feedBase = server->baseUrl();
    // Today is set to the day after the game's date, so the sync finds the game already played.
    options.today = QDate(2021, 1, 16);
    options.client.pacingMs = 0;
    // Unlike sync(), the backoff is left at its default and the league is NBA, so the file is
    // looked up with file("NBA").
    const FeedSync::Report report = FeedSync(options).run();
    ASSERT_EQ(report.status, kRefreshDone) << report.describe().join('\n').toStdString();
    ASSERT_EQ(report.gamesLoaded, 1);

    const SqliteFile db(file("NBA"));
    EXPECT_EQ(db.rows("SELECT SNAME, SName_s, SPB FROM db2"), (QVector<QStringList>{{"Сезон 2020-2021", "2020-21", "ps01"}}));
    // The key is the game id read as a number, "0022000180" giving 22000180, and STD 1 marks the
    // game as loaded.
    EXPECT_EQ(db.rows("SELECT GKey, GDate, h.TNAME, a.TNAME, STD FROM sched JOIN db1 h ON h.BTADR = HTEAMADR JOIN db1 a ON a.BTADR = ATEAMADR"),
              (QVector<QStringList>{{"22000180", "2021-01-15", "Boston", "Orlando", "1"}}));
    EXPECT_EQ(db.rows("SELECT TNAME, CONFERENCE, DIVISION FROM db1 ORDER BY TNAME"),
              (QVector<QStringList>{{"Boston", "1", "6"}, {"Orlando", "1", "4"}}));
    EXPECT_EQ(db.rows("SELECT t.TNAME, sQ1, sQ2, sQ3, sQ4, sOT, sFnl, SFGM, SFGA, STGM, STGA, SFTM, SFTA, sOReb, sTReb, sAst, STo, SStl, SBLk, SPf "
                      "FROM ts01 JOIN db1 t ON t.BTADR = STEAMADR JOIN db1 o ON o.BTADR = VTEAMADR ORDER BY sFnl DESC"),
              (QVector<QStringList>{{"Boston", "34", "0", "0", "0", "0", "124", "45", "88", "17", "42", "17", "19", "6", "51", "25", "10", "7", "4", "18"},
                                    {"Orlando", "28", "0", "0", "0", "0", "97", "38", "94", "7", "28", "14", "22", "15", "58", "14", "11", "5", "1", "16"}}));
    EXPECT_EQ(db.rows("SELECT PGKey, PADR, Player, t.TNAME, o.TNAME, PSB, Mins, FGM, FGA, TGM, TGA, FTM, FTA, OReb, TReb, Ast, \"To\", Stl, Blk, Pf, Pts "
                      "FROM ps01 JOIN db1 t ON t.BTADR = PTEAMADR JOIN db1 o ON o.BTADR = WTEAMADR WHERE PTeam = PTEAMADR ORDER BY Pts DESC"),
              (QVector<QStringList>{{"22000180", "1627759", "J.Brown", "Boston", "Orlando", "1", "25.02", "6", "12", "2", "5", "7", "7", "0", "2", "8", "2", "1", "0", "1", "21"},
                                    {"22000180", "203516", "J.Ennis III", "Orlando", "Boston", "1", "14.57", "1", "4", "0", "2", "0", "0", "0", "1", "0", "0", "0", "0", "3", "2"}}));
    EXPECT_EQ(db.rows("SELECT A1, A2, A5 FROM settings WHERE Name = 'srv'"),
              (QVector<QStringList>{{"", "https://cdn.nba.com/headshots/nba/latest/1040x760/{personId}.png", server->baseUrl()}}));
    EXPECT_EQ(db.rows("SELECT BADR, BPlayer, t.TNAME, BPS, BH, BW, BNumber, BDOF FROM plb JOIN db1 t ON t.BTADR = PTADR ORDER BY BADR"),
              (QVector<QStringList>{{"203516", "James Ennis III", "Orlando", "SF", "", "", "11.0", ""},
                                    {"1627759", "Jaylen Brown", "Boston", "SF", "", "", "7.0", ""}}));
}

TEST_F(FeedSyncTest, AServerDownExits3AndARunningRefreshExits5)
{
    const QString program = QStringLiteral(ZORVEX_BINARY_DIR "/zorvex-league");
    QProcess run;
    // The standalone program is pointed at a free port where nothing listens, so the feed cannot
    // be reached.
    run.start(program, {"sync", "--data-dir", data.path(), "--league", "WNBA", "--feed",
                        QString("http://127.0.0.1:%1").arg(PageServer::freePort()), "--today", "2026-07-10"});
    // Allows up to 60 seconds before the run counts as hung.
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), kRefreshServerUnreachable) << run.readAllStandardError().toStdString();
    // A failed first sync must leave neither the league file nor its folder behind.
    EXPECT_FALSE(QFile::exists(file()));  // nothing built from nothing, no folder left
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file()).absolutePath()));

    // The folder is made so a lock can be taken on the league's path before any league exists.
    QDir().mkpath(QFileInfo(file()).absolutePath());
    RefreshLock lock(file());
    ASSERT_TRUE(lock.tryLock());
    // With the lock held, the sync must stop as already running without creating the league file.
    const FeedSync::Report busy = sync();
    EXPECT_EQ(busy.status, kRefreshAlreadyRunning);
    EXPECT_FALSE(QFile::exists(file()));
}

} // namespace
} // namespace zorvex
