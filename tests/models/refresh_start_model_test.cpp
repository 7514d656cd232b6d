// What the refresh panel reads before a run: the games waiting for their page on the hand-made
// league (game 9 of 2008-01-12 is the one not played), and the source a league starts with.

#include "data/LeagueDatabase.h"
#include "feed/FeedLeagueWriter.h"
#include "models/LeagueSettingsModel.h"
#include "models/RefreshStartModel.h"
#include "support/HandFixtureTest.h"

#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace zorvex::testviews {
namespace {

using RefreshStartModelTest = HandFixtureTest;

TEST_F(RefreshStartModelTest, GamesWaitingBeforeToday)
{
    struct Case {
        QDate today;
        int waiting;
    };
    const Case cases[] = {
        {QDate(2008, 1, 12), 0},  // the game of the day itself is not counted yet
        {QDate(2008, 1, 13), 1},
        {QDate(2030, 6, 1), 1},
        {QDate(2006, 1, 1), 0},
    };
    RefreshStartModel model(read());
    for (const Case& c : cases) EXPECT_EQ(model.waitingGames(c.today), c.waiting) << c.today.toString(Qt::ISODate).toStdString();
}

TEST_F(RefreshStartModelTest, ALeagueWithADataServerStartsFromIt)
{
    EXPECT_FALSE(RefreshStartModel(read()).startsFromFeed());
}

TEST(RefreshStartModelSource, ALeagueBuiltFromTheFeedStartsFromTheFeedUntilItNamesAServer)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = LeagueDatabase::filePath(root.path(), QStringLiteral("NBA"));
    FeedLeagueWriter::create(file, QStringLiteral("NBA"), QStringLiteral("http://127.0.0.1:9/feed/"));
    {
        Connection read(file, Connection::Mode::ReadOnly);
        RefreshStartModel model(read);
        EXPECT_TRUE(model.startsFromFeed());
        EXPECT_EQ(model.waitingGames(QDate(2030, 1, 1)), 0);
    }
    {
        Connection write(file, Connection::Mode::ReadWrite);
        LeagueSettingsModel::save(write, {.saved = true, .skin = "Fusion"}, {"http://127.0.0.1:9/pages/"});
    }
    Connection read(file, Connection::Mode::ReadOnly);
    EXPECT_FALSE(RefreshStartModel(read).startsFromFeed());
}

TEST(RefreshStartModelSource, AFileWithoutTheLeagueTablesGivesThePlainAnswers)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = LeagueDatabase::filePath(root.path(), QStringLiteral("NBA"));
    // A database file holding one table of its own, none of a league.
    ASSERT_TRUE(QDir().mkpath(LeagueDatabase::folderPath(root.path(), QStringLiteral("NBA"))));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE other (a INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Connection read(file, Connection::Mode::ReadOnly);
    RefreshStartModel model(read);
    EXPECT_EQ(model.waitingGames(QDate(2030, 1, 1)), -1);
    EXPECT_FALSE(model.startsFromFeed());
}

} // namespace
} // namespace zorvex::testviews
