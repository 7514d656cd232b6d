// The real program started as a person starts it, driven by --do on a generated league.
#include "demo/DemoGenerator.h"
#include "support/DemoLeagues.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorvex;

namespace {

// exitCode stays -1 unless the program ended normally, so a crash never passes as exit 0.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ScriptRunTest : public ::testing::Test {
protected:
    // One league folder serves the whole suite, so every test must leave its files as it found
    // them; the last error test checks exactly that.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        DemoGenerator::buildAll(dir->path(), QDate(2026, 12, 12), 7, 2);
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }

    // Every run shares the folder, the fixed today and Russian; the extra arguments go after
    // these.
    static ProgramRun run(const QStringList& extra)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window be built and driven with no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZORVEX_BINARY_DIR "/zorvex"),
                      QStringList{"--data-dir", dir->path(), "--today", "2026-12-12", "--lang", "ru"} + extra);
        // EXPECT rather than ASSERT, so a timed-out run still returns its output for the messages
        // below.
        EXPECT_TRUE(process.waitForFinished(60000));
        ProgramRun r;
        r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // A Sha256 over every row of five tables, with cells joined by '|', so comparing two hashes
    // shows whether a run wrote to the league file.
    static QByteArray leagueContents()
    {
        testdemo::SqliteFile db(dir->path() + "/Data [NBA]/league.sqlite");
        QByteArray all;
        for (const char* table : {"settings", "sched", "fan", "db1", "plb"})
            for (const QStringList& row : db.rows(QString("SELECT * FROM %1").arg(table))) all += row.join('|').toUtf8();
        return QCryptographicHash::hash(all, QCryptographicHash::Sha256);
    }

    static QTemporaryDir* dir;
};

QTemporaryDir* ScriptRunTest::dir = nullptr;

} // namespace

// The first dump marks the selected season with '*'. The geometry lines show the settings panel at
// x -772, out of sight, before sButton22 and at x 772 after it.
TEST_F(ScriptRunTest, ChangesLeagueAndSeasonAndPrintsWhatItShows)
{
    const ProgramRun r = run({"--do", "dump ComboBases; select ComboBases #0; dump ComboBases; geometry ToolsPanel; "
                               "click sButton22; geometry ToolsPanel; select ComboDatas WNBA; dump sButton16"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // Two regular seasons and the playoffs between them: the newest is selected, then the first.
    ASSERT_EQ(lines.size(), 9) << r.out.toStdString();
    EXPECT_EQ(lines[0], QString::fromUtf8("Сезон 2025-2026"));
    EXPECT_EQ(lines[2], QString::fromUtf8("*Сезон 2026-2027"));
    EXPECT_EQ(lines[3], QString::fromUtf8("*Сезон 2025-2026"));
    // The settings panel: 245 wide, its server addresses below the original 318 pixels.
    EXPECT_TRUE(lines.contains("ToolsPanel\t-772\t27\t245\t496"));
    EXPECT_TRUE(lines.contains("ToolsPanel\t772\t27\t245\t496"));
    // Choosing the WNBA data renames the refresh button after it.
    EXPECT_EQ(lines.last(), "Refresh [WNBA]");
    EXPECT_EQ(r.out.count('*'), 2); // one selected season in each dump
}

TEST_F(ScriptRunTest, TextsListsTheTextsOfEveryShownControl)
{
    const ProgramRun r = run({"--do", "click sButton22; texts"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    for (const char* line : {"Label36\tcaption\tБаза :", "ComboBases\titem\tСезон 2026-2027", "LanguageCB\titem\tРусский",
                             "LanguageCB\titem\tEnglish", "GamesT\ttooltip\t*hot key : SPACEBAR", "Gt100_0\tcaption\tPlayer"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << r.out.toStdString();
    // The main window's title prints exactly once, under the object name Vantrell.
    EXPECT_TRUE(lines.filter(QRegularExpression("^Vantrell\twindow\t.+")).size() == 1) << r.out.toStdString();
    // Six page tabs, which matches the 0 to 5 range that --tab accepts below.
    EXPECT_EQ(lines.filter(QRegularExpression("^PageControl1\ttab\t")).size(), 6);
    // The list of the original language chooser is hidden: not listed.
    EXPECT_TRUE(lines.filter("sComboBox10").isEmpty());
    // Two tabs on each line, so no printed text may hold a tab of its own.
    for (const QString& line : lines) EXPECT_EQ(line.count('\t'), 2) << line.toStdString();
}

TEST_F(ScriptRunTest, SeasonsShownInEnglishAreStillChosenByTheirStoredNames)
{
    // The seasons are shown as "Season" in English, yet the stored Russian name still selects one,
    // and nothing Russian is printed.
    const ProgramRun r = run({"--lang", "en", "--do", "select ComboBases Сезон 2025-2026; dump ComboBases"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("*Season 2025-2026\n"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QString::fromUtf8("Сезон"))) << r.out.toStdString();
}

TEST_F(ScriptRunTest, StandingsShowEveryTeamOfAConference)
{
    const ProgramRun r = run({"--do", "geometry DBGridEh4; dump DBGridEh4; dump DBGridEh22"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // Titles and fifteen rows of 21 pixels; each dump a title line and fifteen teams. At the
    // described size the panel holds the games-behind column too (326 + 34 pixels wide).
    ASSERT_EQ(lines.size(), 1 + 2 * 16) << r.out.toStdString();
    EXPECT_EQ(lines[0], "DBGridEh4\t-12\t8\t372\t340");
}

TEST_F(ScriptRunTest, ATabOutsideTheTabsIsAnError)
{
    QTemporaryDir shots;
    const QString file = shots.filePath("x.png");
    // A tab number outside 0 to 5 ends the run with exit 2, and no screenshot file is written.
    const ProgramRun r = run({"--screenshot", file, "--tab", "9"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("--tab needs a tab number from 0 to 5, not 9")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ScriptRunTest, TheFirstSeasonsPlayerTableComesOutSortedByPoints)
{
    const ProgramRun r = run({"--do", "select ComboBases #0; dump DBGrid1"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 100);
    EXPECT_EQ(lines[0], "Player\tTeam\tGms\tMin\tFG%\t3PM\tFT%\tREB\tAST\tTOs\tSTL\tBLK\tPTS\tEFF\tH[cm]\tW[kg]\tBorn");
    // Starts far above any score, so the first row always passes the descending check.
    double previous = 1e9;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        ASSERT_EQ(cells.size(), 17) << lines[i].toStdString();
        EXPECT_TRUE(cells[1].startsWith("       ")) << "team names sit behind the logo";
        EXPECT_FALSE(cells[2].contains('.')) << "games are whole numbers";
        const QString points = cells[12];
        // section('.', 1) is the part after the first dot; one character there means exactly one
        // decimal.
        ASSERT_EQ(points.section('.', 1).size(), 1) << "points have one decimal: " << points.toStdString();
        EXPECT_LE(points.toDouble(), previous);
        previous = points.toDouble();
    }
}

TEST_F(ScriptRunTest, DetailWindowsOpenAndCloseAndAreListed)
{
    // The first windows lists the two profiles and the manager; after sButton25 closes the detail
    // windows, the second lists only the manager, making four lines in all.
    const ProgramRun r = run({"--do", "dblclick DBGrid1 0; dblclick DBGrid1 1; windows; click sButton25; windows"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << r.out.toStdString();
    EXPECT_TRUE(lines[0].contains("profile")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("profile")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("manager"));
    EXPECT_TRUE(lines[3].startsWith("manager"));
}

TEST_F(ScriptRunTest, ABadActionOrAMissingControlEndsWithExitOneAndWritesNothing)
{
    // Hashed before the four failing runs and compared after them, so no failing script may leave
    // a change in the league file.
    const QByteArray before = leagueContents();
    const struct {
        const char* actions;
        const char* named;
    } cases[] = {
        {"select ComboBases #0; frobnicate DBGrid1", "frobnicate"},
        {"click sButton22; click NoSuchButton", "NoSuchButton"},
        {"select ComboBases #99", "#99"},
        {"dblclick ComboBases 0", "not a grid"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run({"--do", c.actions});
        EXPECT_EQ(r.exitCode, 1) << c.actions;
        EXPECT_TRUE(r.err.contains(c.named)) << c.actions << " -> " << r.err.toStdString();
    }
    EXPECT_EQ(leagueContents(), before);
}

TEST_F(ScriptRunTest, ActionsComeFromAFileOneALine)
{
    QTemporaryDir scratch;
    QFile script(scratch.filePath("actions.txt"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // A blank line and the spaces around "dump sButton16" are skipped; only the dump prints to
    // stdout, while shot writes its file.
    script.write("select ComboDatas WNBA\n\n  dump sButton16  \nshot " + scratch.filePath("w.png").toUtf8() + "\n");
    script.close();
    const ProgramRun r = run({"--do-file", script.fileName()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "Refresh [WNBA]");
    EXPECT_TRUE(QFile::exists(scratch.filePath("w.png")));
}

// A script sizes the window as a user drags its corner: the grid takes the room, the top menu
// keeps to the right edge, and the described size gives the described places back.
TEST_F(ScriptRunTest, ResizeGivesTheRoomToTheGrid)
{
    const ProgramRun r = run({"--do", "resize 1600 1000; geometry DBGrid1; geometry TopMenuPanel; geometry sBitBtn1; "
                                      "resize 1032 748; geometry DBGrid1; geometry TopMenuPanel"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // At 1600×1000 the grid is 1578×729, that is 22 and 271 pixels less than the window, and at
    // 1032×748 it is 1010×477 by the same margins. TopMenuPanel's right edge stays 15 pixels from
    // the window's width: 1064+521=1585 and 496+521=1017.
    EXPECT_EQ(r.out.split('\n', Qt::SkipEmptyParts),
              QStringList({"DBGrid1\t4\t24\t1578\t729", "TopMenuPanel\t1064\t1\t521\t27", "sBitBtn1\t1482\t758\t100\t24",
                           "DBGrid1\t4\t24\t1010\t477", "TopMenuPanel\t496\t1\t521\t27"}));
}
