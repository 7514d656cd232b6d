// The games of the last three days wait for the refresh loader: checks their state in the
// league file, reads their pages as the loader reads them and loads them into a copy.
#include "data/Schema.h"
#include "demo/DemoGenerator.h"
#include "support/DemoLeagues.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorvex;
using namespace zorvex::testdemo;

namespace {

// One demo build per date and season count, with the league's regulation minutes and the most
// players one team may have in a game.
struct Case {
    QDate today;
    int seasons;
    const char* league;
    int regulation, mostPlayers;
    bool waits; // the newest season has games of the last three days
};

// The cases cover a regular season in progress, the gap between seasons and the playoffs, for both
// leagues.
const Case kCases[] = {
    {QDate(2026, 12, 12), 2, "NBA", 48, 13, true},   // regular season in progress
    {QDate(2026, 12, 12), 2, "WNBA", 40, 12, false}, // between seasons: nothing waits
    {QDate(2026, 7, 10), 2, "WNBA", 40, 12, true},
    {QDate(2026, 7, 10), 2, "NBA", 48, 13, false},
    {QDate(2026, 5, 2), 1, "NBA", 48, 13, true},     // playoffs in progress
};

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

// An unreadable file yields an empty string, which parses to no records instead of stopping the
// test.
QString readPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList pageKeys(const QString& folder)
{
    QStringList keys;
    // Page file names are game keys plus .html, and chopped(5) strips the extension.
    for (const QString& name : QDir(folder).entryList({"*.html"}, QDir::Files)) keys << name.chopped(5);
    // Keys are sorted as numbers, so 100 comes after 99 and the order matches the ORDER BY GKey
    // query.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return keys;
}

} // namespace

TEST(DemoRefreshPages, GamesOfTheLastThreeDaysWaitWithAPageEach)
{
    for (const Case& c : kCases) {
        const BuiltDemo& demo = demoFor(c.today, c.seasons);
        SqliteFile db(demo.file(c.league));
        // The newest season is the highest SInDEX in db2; it is kept as text so it can go straight
        // into the SQL below.
        const QString newest = db.text("SELECT max(SInDEX) FROM db2");
        const QString from = iso(c.today.addDays(-3)), today = iso(c.today);
        const std::string label = std::string(c.league) + " " + today.toStdString();

        // STD = 1 marks a loaded game: only newest-season games may be unloaded, none dated before
        // the three-day window, and no newest-season game from the window onward may be loaded.
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE STD <> 1 AND Season <> " + newest), 0) << label;
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE STD <> 1 AND GDate < '" + from + "'"), 0) << label;
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE STD <> 0 AND GDate >= '" + from + "' AND Season = " + newest), 0)
            << label;
        // Waiting games fall in [today - 3, today); games from today onward are unloaded too, but
        // they do not wait.
        const QVector<QStringList> waiting =
            db.rows("SELECT GKey FROM sched WHERE GDate >= '" + from + "' AND GDate < '" + today + "' AND Season = " + newest +
                    " ORDER BY GKey");
        EXPECT_EQ(!waiting.isEmpty(), c.waits) << label;
        QStringList keys;
        for (const QStringList& w : waiting) keys << w[0];
        // There must be exactly one page per waiting game, with the keys in the same order.
        EXPECT_EQ(pageKeys(demo.pages(c.league)), keys) << label;
        EXPECT_EQ(demo.league(c.league).waitingGames, keys.size());
        // Waiting and future games have no rows yet.
        for (const char* prefix : {"ps", "ts", "ls"}) {
            // Season tables carry the season number zero-padded to two digits, e.g. season 3 gives
            // ps03.
            const QString table = QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(newest.toInt(), 2, 10, QLatin1Char('0'));
            const QString key = prefix[0] == 'p' ? "PGKey" : prefix[0] == 't' ? "TGKEY" : "LGkey";
            EXPECT_EQ(db.number("SELECT count(*) FROM " + table + " WHERE " + key + " IN (SELECT GKey FROM sched WHERE STD = 0)"), 0)
                << label;
        }
    }
}

TEST(DemoRefreshPages, PagesReadAsTheLoaderReadsThem)
{
    for (const Case& c : kCases) {
        if (!c.waits) continue;
        const BuiltDemo& demo = demoFor(c.today, c.seasons);
        const QStringList keys = pageKeys(demo.pages(c.league));
        ASSERT_FALSE(keys.isEmpty());
        int statements = 0;
        for (const QString& key : keys) {
            const QString html = readPage(QDir(demo.pages(c.league)).filePath(key + ".html"));
            EXPECT_EQ(pageTitle(html), QStringLiteral("Qorb"));
            const QVector<PageRecord> records = pageRecords(html);
            EXPECT_LT(records.size(), 1000);
            QMap<QChar, int> kinds;
            for (const PageRecord& r : records) {
                ++kinds[r.kind];
                EXPECT_FALSE(r.payload.contains(QRegularExpression("[&<>]"))) << r.payload.toStdString();
                // Kind-0 records are statements, not rows, so they have no game key or field count
                // to check.
                if (r.kind == QLatin1Char('0')) continue;
                const QStringList values = r.payload.split(QLatin1Char(','));
                EXPECT_EQ(values.first(), key) << "every row names its game";
                // Kind-3 line rows have 4 values; kind-1 and kind-2 rows have 22.
                EXPECT_EQ(values.size(), r.kind == QLatin1Char('3') ? 4 : 22) << r.payload.toStdString();
            }
            statements += kinds.value(QLatin1Char('0'));
            // A page has two team rows and at least 16 player rows (eight per side), at most
            // mostPlayers per side; line rows are either absent or one per team.
            EXPECT_EQ(kinds.value(QLatin1Char('2')), 2);
            EXPECT_GE(kinds.value(QLatin1Char('1')), 16);
            EXPECT_LE(kinds.value(QLatin1Char('1')), 2 * c.mostPlayers);
            EXPECT_TRUE(kinds.value(QLatin1Char('3')) == 0 || kinds.value(QLatin1Char('3')) == 2);
            for (auto it = kinds.begin(); it != kinds.end(); ++it) EXPECT_TRUE(QStringLiteral("0123").contains(it.key()));
        }
        EXPECT_GE(statements, 1) << "a page set carries at least one statement";
        // The statements come on the first page, so they run before the rows that follow them.
        EXPECT_EQ(pageRecords(readPage(QDir(demo.pages(c.league)).filePath(keys.first() + ".html"))).first().kind,
                  QLatin1Char('0'));
    }
}

TEST(DemoRefreshPages, LoadingThePagesCompletesTheNewestSeason)
{
    for (const Case& c : kCases) {
        if (!c.waits) continue;
        const BuiltDemo& demo = demoFor(c.today, c.seasons);
        // The load runs on a copy in a temporary directory, so the shared demo file stays
        // unchanged for the other tests.
        QTemporaryDir work;
        const QString copy = QDir(work.path()).filePath("league.sqlite");
        ASSERT_TRUE(QFile::copy(demo.file(c.league), copy));
        SqliteFile db(copy, true);
        const int newest = int(db.number("SELECT max(SInDEX) FROM db2"));
        const qint64 before = db.number("SELECT count(*) FROM " + Schema::playerTableName(newest));

        QStringList statements;
        for (const QString& key : pageKeys(demo.pages(c.league))) {
            // Each page loads in its own transaction that ends by setting its game's STD to 1, so
            // a page's rows and its flag commit together.
            db.exec("BEGIN");
            for (const PageRecord& r : pageRecords(readPage(QDir(demo.pages(c.league)).filePath(key + ".html")))) {
                // The statements are kept so the trade checks below can find them after loading.
                if (r.kind == QLatin1Char('0')) db.exec(r.payload), statements << r.payload;
                else if (r.kind == QLatin1Char('1')) db.exec("Insert into " + Schema::playerTableName(newest) + " Values (" + r.payload + ")");
                else if (r.kind == QLatin1Char('2')) db.exec("Insert into " + Schema::teamTableName(newest) + " Values (" + r.payload + ")");
                else if (r.kind == QLatin1Char('3')) db.exec("Insert into " + Schema::lineTableName(newest) + " Values (" + r.payload + ")");
            }
            db.exec("Update sched Set STD = 1 Where Gkey = " + key);
            db.exec("COMMIT");
        }
        const std::string label = std::string(c.league) + " " + iso(c.today).toStdString();
        EXPECT_EQ(db.number("SELECT count(*) FROM sched WHERE STD = 0 AND GDate < '" + iso(c.today) + "'"), 0) << label;
        EXPECT_GT(db.number("SELECT count(*) FROM " + Schema::playerTableName(newest)), before) << label;
        // brokenBoxScoreRules returns one message for each rule the loaded box scores break, and
        // each message is reported as a failure.
        for (const QString& broken : brokenBoxScoreRules(db, newest, c.regulation, c.mostPlayers))
            ADD_FAILURE() << label << ": " << broken.toStdString();

        // A trade in the pages moves the player in plb to the team he played the waiting games for.
        static const QRegularExpression trade("^Update plb Set PTADR = (\\d+) Where BADR = (\\d+)$");
        for (const QString& s : statements) {
            const QRegularExpressionMatch m = trade.match(s);
            if (!m.hasMatch()) continue;
            EXPECT_EQ(db.text("SELECT PTADR FROM plb WHERE BADR = " + m.captured(2)), m.captured(1));
            // Every team the traded player appears for in newest-season rows dated today - 3 or
            // later must equal his new team.
            const QVector<QStringList> teams = db.rows("SELECT DISTINCT PTEAMADR FROM " + Schema::playerTableName(newest) +
                                                       " JOIN sched ON GKey = PGKey WHERE GDate >= '" +
                                                       iso(c.today.addDays(-3)) + "' AND PADR = " + m.captured(2));
            for (const QStringList& t : teams) EXPECT_EQ(t[0], m.captured(1)) << label;
        }
    }
}

TEST(DemoRefreshPages, RegularSeasonPagesCarryATradeWhosePlayersKeepTheirOldTeamUntilLoaded)
{
    // On 12 December 2026 the NBA is in its regular season, so its first page carries the trade
    // statements.
    const BuiltDemo& demo = demoFor(QDate(2026, 12, 12), 2);
    SqliteFile db(demo.file("NBA"));
    const QStringList keys = pageKeys(demo.pages("NBA"));
    ASSERT_FALSE(keys.isEmpty());
    static const QRegularExpression trade("^Update plb Set PTADR = (\\d+) Where BADR = (\\d+)$");
    int trades = 0;
    for (const PageRecord& r : pageRecords(readPage(QDir(demo.pages("NBA")).filePath(keys.first() + ".html")))) {
        if (r.kind != QLatin1Char('0')) continue;
        const QRegularExpressionMatch m = trade.match(r.payload);
        // Every statement on that first page must be a trade update.
        ASSERT_TRUE(m.hasMatch()) << r.payload.toStdString();
        ++trades;
        // Before the pages are loaded, plb still holds the player's old team.
        const QString team = db.text("SELECT PTADR FROM plb WHERE BADR = " + m.captured(2));
        EXPECT_NE(team, m.captured(1));
        // His latest loaded game was for the team plb still names.
        EXPECT_EQ(db.text("SELECT PTEAMADR FROM ps03 WHERE PADR = " + m.captured(2) + " ORDER BY PGKey DESC LIMIT 1"), team);
    }
    // Exactly two trade updates must appear on the first page.
    EXPECT_EQ(trades, 2);
}
