// The views on a league synced from the demo's feed show what they show on the demo's own
// league: every text the program reads with gives the same rows on both, once the demo's league
// is cut to what the feed carries (its games from opening day and the play-offs, between the
// conferences' teams) and its keys are the synced league's. A text may differ only where it
// reads what the feed does not carry: heights, weights, birthdays and bench players' positions,
// the fantasy teams, betting lines, the settings.

#include "data/ResultSet.h"
#include "data/SqlText.h"
#include "demo/DemoGenerator.h"
#include "demo/LeagueRules.h"
#include "feed/FeedSync.h"
#include "league/LeagueSession.h"
#include "league/QueryTextList.h"
#include "refresh/RefreshStatus.h"
#include "support/DemoLeagues.h"
#include "support/PageServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace zorvex {
namespace {

using testdemo::SqliteFile;
using testrefresh::PageServer;

const QDate kToday(2026, 7, 10);

QString leagueFile(const QString& root) { return root + "/Data [WNBA]/league.sqlite"; }

// The demo's league cut to what its feed carries, its keys those of the synced league: teams by
// name, games by day and teams. Lines of played games are not in the feed; today's are (the
// demo keeps them on its refresh pages), so the synced league's lines stay out of both.
void cutToTheFeed(const QString& file, const QString& synced, const QDate& opening)
{
    SqliteFile db(file, true);
    const QString ps = db.text("SELECT SPB FROM db2"), ts = db.text("SELECT STB FROM db2"), ls = db.text("SELECT SLB FROM db2");
    const auto map = [](const QString& table, const QString& column) {
        return QStringLiteral("(SELECT new FROM %1 WHERE old = %2)").arg(table, column);
    };
    db.exec("ATTACH " + SqlText::quote(synced) + " AS s;"
            "CREATE TEMP TABLE tmap AS SELECT d.BTADR AS old, x.BTADR AS new FROM main.db1 d JOIN s.db1 x ON x.TNAME = d.TNAME;"
            "DELETE FROM sched WHERE HTEAMADR NOT IN (SELECT old FROM tmap) OR ATEAMADR NOT IN (SELECT old FROM tmap) "
            "  OR (GDate < " + SqlText::quote(opening.toString(Qt::ISODate)) +
            "      AND Season NOT IN (SELECT SInDEX FROM db2 WHERE SNAME LIKE 'Playoffs%'));"
            "CREATE TEMP TABLE gmap AS SELECT g.GKey AS old, x.GKey AS new FROM main.sched g "
            "  JOIN main.db1 h ON h.BTADR = g.HTEAMADR JOIN main.db1 a ON a.BTADR = g.ATEAMADR JOIN s.sched x ON x.GDate = g.GDate "
            "  JOIN s.db1 xh ON xh.BTADR = x.HTEAMADR AND xh.TNAME = h.TNAME JOIN s.db1 xa ON xa.BTADR = x.ATEAMADR AND xa.TNAME = a.TNAME;"
            "DELETE FROM db1 WHERE BTADR NOT IN (SELECT old FROM tmap);"
            "DELETE FROM \"" + ps + "\" WHERE PGKey NOT IN (SELECT old FROM gmap);"
            "DELETE FROM \"" + ts + "\" WHERE TGKEY NOT IN (SELECT old FROM gmap);"
            "DELETE FROM \"" + ls + "\"; DELETE FROM s.\"" + ls + "\";"
            // Keys are unique: through the negative numbers first.
            "UPDATE db1 SET BTADR = -" + map("tmap", "BTADR") + "; UPDATE db1 SET BTADR = -BTADR;"
            "UPDATE sched SET GKey = -" + map("gmap", "GKey") + "; UPDATE sched SET GKey = -GKey;"
            "UPDATE sched SET HTEAMADR = " + map("tmap", "HTEAMADR") + ", ATEAMADR = " + map("tmap", "ATEAMADR") +
            ", HTeam = " + map("tmap", "HTeam") + ", ATeam = " + map("tmap", "ATeam") + ";"
            "UPDATE plb SET PTADR = " + map("tmap", "PTADR") + ";"
            "UPDATE \"" + ps + "\" SET PGKey = " + map("gmap", "PGKey") + ", PTEAMADR = " + map("tmap", "PTEAMADR") +
            ", WTEAMADR = " + map("tmap", "WTEAMADR") + ", PTeam = " + map("tmap", "PTeam") + ";"
            "UPDATE \"" + ts + "\" SET TGKEY = " + map("gmap", "TGKEY") + ", STEAMADR = " + map("tmap", "STEAMADR") +
            ", VTEAMADR = " + map("tmap", "VTEAMADR") + ";"
            "DETACH s;");
}

// A league opened as the window opens it, on its only season and the working day.
struct OpenLeague {
    explicit OpenLeague(const QString& root) : session(root)
    {
        session.connect(QStringLiteral("WNBA"));
        session.selectSeason(0);
        session.setWorkingDay(kToday);
    }
    QStringList rows(const QStringList& lines)
    {
        const ResultSet rs = session.database().read().query(lines);
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList row;
            for (int f = 0; f < rs.fieldCount(); ++f) row << (rs.value(r, f).isNull() ? QStringLiteral("NULL") : rs.value(r, f).toString());
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    LeagueSession session;
};

// What the texts ask about, from the synced league: a team, the home team of its first home
// game with a box score, a player of each, the season's last loaded game.
QuerySubjects subjectsOf(const SqliteFile& db)
{
    QuerySubjects x;
    x.team = QStringLiteral("New York");
    const QString team = QString::number(db.number("SELECT BTADR FROM db1 WHERE TNAME = 'New York'"));
    x.game = db.number("SELECT min(GKey) FROM sched JOIN ts01 ON TGKEY = GKey WHERE ATEAMADR = " + team);
    x.home = db.text("SELECT TNAME FROM db1 JOIN sched ON BTADR = HTEAMADR WHERE GKey = " + QString::number(x.game));
    x.otherTeam = x.home;
    x.player = db.number("SELECT PADR FROM ps01 WHERE PTEAMADR = " + team + " GROUP BY PADR ORDER BY count(*) DESC, PADR");
    x.playerName = db.text("SELECT Player FROM ps01 WHERE PADR = " + QString::number(x.player));
    x.otherPlayer = db.number("SELECT min(PADR) FROM ps01 JOIN db1 ON BTADR = PTEAMADR WHERE TNAME = " + SqlText::quote(x.home));
    x.otherPlayerName = db.text("SELECT Player FROM ps01 WHERE PADR = " + QString::number(x.otherPlayer));
    x.lastGame = db.number("SELECT max(GKey) FROM sched WHERE STD <> 0");
    x.digits = QStringLiteral("01");
    x.day = QDate::fromString(db.text("SELECT GDate FROM sched WHERE GKey = " + QString::number(x.game)), Qt::ISODate);
    x.lastDay = QDate::fromString(db.text("SELECT GDate FROM sched WHERE GKey = " + QString::number(x.lastGame)), Qt::ISODate);
    x.today = kToday;
    return x;
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
}

TEST(FeedViews, EveryViewShowsTheSameRowsOnTheSyncedAndTheDemosLeague)
{
    testrefresh::ensureCoreApplication();
    QTemporaryDir demoRoot, served, synced, cut;
    ASSERT_TRUE(demoRoot.isValid() && served.isValid() && synced.isValid() && cut.isValid());
    DemoGenerator::buildLeague(demoRoot.path(), "WNBA", kToday, 42, 1);
    copyFolder(demoRoot.path() + "/pages/feed/wnba", served.path());
    PageServer server(served.path());
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();

    FeedSync::Options options;
    options.dataRoot = synced.path();
    options.league = QStringLiteral("WNBA");
    options.feedBase = server.baseUrl();
    options.today = kToday;
    options.client.pacingMs = 0;
    options.client.backoffMs = 10;
    const FeedSync::Report report = FeedSync(options).run();
    ASSERT_EQ(report.status, kRefreshDone) << report.describe().join('\n').toStdString();

    QDir().mkpath(QFileInfo(leagueFile(cut.path())).absolutePath());
    ASSERT_TRUE(QFile::copy(leagueFile(demoRoot.path()), leagueFile(cut.path())));
    cutToTheFeed(leagueFile(cut.path()), leagueFile(synced.path()), LeagueRules::forLeague("WNBA").openingDay(2026));

    // What the feed carries, row for row.
    {
        const SqliteFile a(leagueFile(cut.path())), b(leagueFile(synced.path()));
        for (const char* table : {"db1", "sched", "ps01", "ts01"}) {
            const QString all = QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(table);
            EXPECT_EQ(a.rows(all), b.rows(all)) << table;
        }
        EXPECT_EQ(a.rows("SELECT BADR, BPlayer, PTADR, BNumber FROM plb ORDER BY 1"),
                  b.rows("SELECT BADR, BPlayer, PTADR, BNumber FROM plb ORDER BY 1"));
    }

    const QuerySubjects subjects = subjectsOf(SqliteFile(leagueFile(synced.path())));
    ASSERT_GT(subjects.game, 0);
    OpenLeague demo(cut.path()), feed(synced.path());
    // The facts the feed leaves out, as the texts name them.
    const QRegularExpression notCarried(QStringLiteral("\\b(BH|BW|BDOF|BPS|plpos|fan|settings|ls\\d\\d|GFora|GTotal)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    int same = 0, differing = 0;
    for (const QueryText& text : everyQueryText(feed.session.context(), subjects)) {
        if (text.kind != QueryText::Kind::Read) continue;
        const QStringList expected = demo.rows(text.lines), got = feed.rows(text.lines);
        if (expected == got) {
            ++same;
            continue;
        }
        ++differing;
        EXPECT_TRUE(notCarried.match(text.lines.join(QLatin1Char(' '))).hasMatch())
            << text.name << " differs without reading what the feed leaves out:\n"
            << text.lines.join(QLatin1Char('\n')).toStdString() << "\ndemo: " << expected.mid(0, 3).join(" / ").toStdString()
            << "\nsynced: " << got.mid(0, 3).join(" / ").toStdString();
    }
    std::printf("%d texts give the same rows, %d differ by what the feed leaves out\n", same, differing);
    EXPECT_GT(same, 3 * differing);
}

} // namespace
} // namespace zorvex
