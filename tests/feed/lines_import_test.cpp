/*
 * Runs the league tool's import-lines command on a copy of a demo WNBA league and checks what it
 * stores and prints. Two scheduled games are looked up in the copy. A CSV is written that names
 * one game by team codes and the other by team names, followed by three bad rows. The ls01 table
 * is read back at the end.
 */
#include "feed/FeedFixture.h"
#include "support/DemoLeagues.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zorvex {
namespace {

using testdemo::SqliteFile;

// import-lines on a copy of the demo's WNBA league.
TEST(LinesImport, RowsMatchedToTheScheduleAreStoredAndTheOthersListed)
{
    // Only the WNBA file of the shared demo is copied, so the deletes and the import touch the
    // copy alone.
    const testdemo::BuiltDemo& demo = testdemo::demoFor(QDate(2026, 7, 10), 1);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString file = root.path() + "/Data [WNBA]/league.sqlite";
    QDir().mkpath(QFileInfo(file).absolutePath());
    ASSERT_TRUE(QFile::copy(demo.file("WNBA"), file));

    // Two games of the season without lines: one named by codes, one by names.
    SqliteFile db(file, true);
    // Emptied so that the rows read back at the end are only those the import wrote.
    db.exec("DELETE FROM ls01");
    const QVector<QStringList> games = db.rows(
        "SELECT GKey, GDate, h.TNAME, a.TNAME, HTEAMADR, ATEAMADR FROM sched JOIN db1 h ON h.BTADR = HTEAMADR "
        "JOIN db1 a ON a.BTADR = ATEAMADR WHERE h.TNAME = 'New York' AND a.TNAME = 'Las Vegas' ORDER BY GKey");
    const QVector<QStringList> others = db.rows(
        "SELECT GKey, GDate, h.TNAME, a.TNAME, HTEAMADR, ATEAMADR FROM sched JOIN db1 h ON h.BTADR = HTEAMADR "
        "JOIN db1 a ON a.BTADR = ATEAMADR WHERE h.TNAME = 'Seattle' AND a.TNAME = 'Connecticut' ORDER BY GKey");
    ASSERT_FALSE(games.isEmpty());
    ASSERT_FALSE(others.isEmpty());
    const QString csvPath = root.path() + "/lines.csv";
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(("date,home,away,spread,total\n" + games[0][1] + ",NYL,LVA,-3.5,161.5\n" + others[0][1] +
               ",Seattle,Connecticut,2,158\n" + "2026-01-01,NYL,LVA,-1,150\n" + games[0][1] + ",Nowhere,LVA,-1,150\n" +
               games[0][1] + ",NYL,LVA,minus,150\n")
                  .toUtf8());
    csv.close();

    QProcess run;
    run.start(QStringLiteral(ZORVEX_BINARY_DIR "/zorvex-league"),
              {"import-lines", "--data-dir", root.path(), "--league", "WNBA", "--csv", csvPath});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    // Exit code 1 is expected although two games were stored, because three rows stayed unmatched.
    EXPECT_EQ(run.exitCode(), 1) << out;
    EXPECT_TRUE(out.contains("2 games given their lines")) << out;
    for (const char* unmatched : {"line 4: 2026-01-01,NYL,LVA,-1,150: no such game", "line 5:", "a team the league does not have",
                                  "line 6:", "no number"})
        EXPECT_TRUE(out.contains(unmatched)) << unmatched << "\n" << out;

    // One row per team, scaled by ten: the home spread -3.5 gives -35 for the home team and 35 for
    // the away team, and the total 161.5 gives 1615.
    QVector<QStringList> expected{{games[0][0], games[0][4], "-35", "1615"},
                                  {games[0][0], games[0][5], "35", "1615"},
                                  {others[0][0], others[0][4], "20", "1580"},
                                  {others[0][0], others[0][5], "-20", "1580"}};
    // Ordered as the query is, by game key then spread, both compared as numbers.
    std::sort(expected.begin(), expected.end(), [](const QStringList& a, const QStringList& b) {
        return a[0].toLongLong() != b[0].toLongLong() ? a[0].toLongLong() < b[0].toLongLong() : a[2].toInt() < b[2].toInt();
    });
    EXPECT_EQ(db.rows("SELECT LGkey, LSTEAMADR, GFora, GTotal FROM ls01 ORDER BY LGkey, GFora"), expected);
}

} // namespace
} // namespace zorvex
