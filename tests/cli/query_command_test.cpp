// zorvex-league query and translate: the built program run as a process on the hand-made
// league, its standard output, standard error, exit status and what it leaves in the league file.
#include "data/LeagueDatabase.h"
#include "support/DemoLeagues.h"
#include "support/HandFixture.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <iterator>

using namespace zorvex;

namespace {

const QString kProgram = QStringLiteral(ZORVEX_BINARY_DIR "/zorvex-league");
const QString kRoot = QStringLiteral("@root");  // stands for the league's data root in the arguments
const char* const kTeamsAsBuilt = "Boston:6,O'Brien City:6,Denver:2,Utah:2,All Stars:9";

struct QueryCase {
    const char* name;
    QStringList args;      // after "query"
    const char* input;     // standard input
    int status;
    const char* out;       // standard output, exactly
    const char* err;       // a part of standard error; "" when it stays empty
    const char* teams;     // db1 afterwards, "TNAME:DIVISION" by BTADR
};

const QStringList kNba = {"--data-dir", kRoot, "--league", "NBA"};

const QueryCase kCases[] = {
    // Game 3 scores 102 for Boston and 98 for O'Brien City; the All Stars have no row: Null
    // prints as nothing. Reals print with up to six decimals, without trailing zeros.
    {"a select prints the header and tab-separated rows",
     kNba + QStringList{"Select TNAME, sFnl/8 as eighth, sFnl/3 as third from db1 Left Join ts02"
                        " On STEAMADR = BTADR And TGKEY = 3 Where BTADR In (1, 2, 5) Order by BTADR"},
     "", 0,
     "TNAME\teighth\tthird\n"
     "Boston\t12.75\t34\n"
     "O'Brien City\t12.25\t32.666667\n"
     "All Stars\t\t\n",
     "", kTeamsAsBuilt},
    // A tab or a line break inside a value becomes a blank, so that each row stays one line.
    {"- reads the text from standard input", kNba + QStringList{"-"},
     "Select 'a\tb' as t,\nTNAME from db1\nWhere BTADR = 2\n", 0, "t\tTNAME\na b\tO'Brien City\n", "", kTeamsAsBuilt},
    {"a statement that changes data prints the rows changed",
     kNba + QStringList{"Update db1 Set DIVISION = 7 Where CONFERENCE = 1"}, "", 0, "2\n", "",
     "Boston:7,O'Brien City:7,Denver:2,Utah:2,All Stars:9"},
    {"a text the dialect refuses changes nothing", kNba + QStringList{"Update db1 Set Nosuch = 1"}, "", 1, "",
     "unknown field Nosuch", kTeamsAsBuilt},
    // Right() fails on Utah, the fourth row, after three rows were already rewritten.
    {"a statement that fails part of the way changes nothing",
     kNba + QStringList{"Update db1 Set TNAME = Right(TNAME, 3 - BTADR)"}, "", 1, "",
     "Right with a negative length", kTeamsAsBuilt},
    {"a league that is not there", QStringList{"--data-dir", kRoot, "--league", "WNBA", "Select TNAME from db1"}, "",
     2, "", "query: there is no league WNBA in", kTeamsAsBuilt},
    {"a league name that cannot be one", QStringList{"--data-dir", kRoot, "--league", "../NBA", "Select TNAME from db1"},
     "", 2, "", "--league takes a league name such as NBA, not \"../NBA\"", kTeamsAsBuilt},
    {"a data folder that is a file",
     QStringList{"--data-dir", kRoot + "/Data [NBA]/league.sqlite", "--league", "NBA", "Select TNAME from db1"}, "", 2, "",
     "league.sqlite is a file, not a folder", kTeamsAsBuilt},
    {"no text", kNba, "", 2, "", "usage: zorvex-league query", kTeamsAsBuilt},
    {"two texts", kNba + QStringList{"Select TNAME from db1", "Delete from db1"}, "", 2, "", "give one query text",
     kTeamsAsBuilt},
    {"an option without its value", QStringList{"--data-dir", kRoot, "Delete from db1", "--league"}, "", 2, "",
     "--league needs a value", kTeamsAsBuilt},
};

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

ProgramRun runCommand(const QString& command, const QStringList& args, const QByteArray& input)
{
    QProcess process;
    process.start(kProgram, QStringList{command} + args);
    ProgramRun run;
    if (!process.waitForStarted(30000)) {
        run.err = process.errorString();
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) process.kill();
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString teams(const QString& root)
{
    const testdemo::SqliteFile file(LeagueDatabase::filePath(root, "NBA"));
    return file.text("SELECT group_concat(TNAME || ':' || DIVISION, ',') FROM (SELECT * FROM db1 ORDER BY BTADR)");
}

void runCases(const QString& command, const QueryCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const QueryCase& c = cases[i];
        SCOPED_TRACE(c.name);
        testviews::HandFixture league;
        ASSERT_TRUE(league.isValid());
        QStringList args = c.args;
        args.replaceInStrings(kRoot, league.root());
        const ProgramRun run = runCommand(command, args, QByteArray(c.input));
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out));
        if (*c.err) EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err))) << run.err.toStdString();
        else EXPECT_EQ(run.err, QString());
        EXPECT_EQ(teams(league.root()), QString::fromUtf8(c.teams));
    }
}

// The SQLite text with the rewrites the league's keys allow: the players' key (BADR) makes
// the other grouped field needless; a table that no field reads only needs rows in a UNION.
const QueryCase kTranslateCases[] = {
    {"a grouped text groups the players' rows first, by the key alone",
     kNba + QStringList{"Select BPlayer, Sum(Pts) from plb, ps02 Where BADR = PADR Group by PADR, BPlayer"}, "", 0,
     "SELECT \"plb\".\"BPlayer\" AS \"BPlayer\", \"ps02\".\"zorvex_a1\" AS \"Expr1001\" FROM \"plb\","
     " (SELECT \"ps02\".\"PADR\" AS \"PADR\", sum(\"ps02\".\"Pts\") AS \"zorvex_a1\" FROM \"ps02\" GROUP BY \"ps02\".\"PADR\") AS \"ps02\""
     " WHERE (\"plb\".\"BADR\" = \"ps02\".\"PADR\") ORDER BY \"ps02\".\"PADR\"\n",
     "", kTeamsAsBuilt},
    {"a grouped text loses the fields the key decides",
     kNba + QStringList{"Select BPlayer, Max(BH) from plb, ps02 Where BADR = PADR Group by PADR, BPlayer"}, "", 0,
     "SELECT \"plb\".\"BPlayer\" AS \"BPlayer\", max(\"plb\".\"BH\") AS \"Expr1001\" FROM \"plb\", \"ps02\""
     " WHERE (\"plb\".\"BADR\" = \"ps02\".\"PADR\") GROUP BY \"ps02\".\"PADR\"\n",
     "", kTeamsAsBuilt},
    {"- reads the text; an unread table of a UNION part only needs rows", kNba + QStringList{"-"},
     "Select TNAME from sched, db1\nUnion\nSelect TNAME from db1\n", 0,
     "SELECT \"db1\".\"TNAME\" AS \"TNAME\" FROM \"db1\" WHERE EXISTS (SELECT 1 FROM \"sched\") UNION"
     " SELECT \"db1\".\"TNAME\" AS \"TNAME\" FROM \"db1\"\n",
     "", kTeamsAsBuilt},
    {"a text the dialect refuses", kNba + QStringList{"Select Nosuch from db1"}, "", 1, "", "unknown field Nosuch",
     kTeamsAsBuilt},
    {"no text", kNba, "", 2, "", "usage: zorvex-league translate", kTeamsAsBuilt},
};

TEST(QueryCommand, PrintsRowsChangesDataAndReportsErrors) { runCases("query", kCases, std::size(kCases)); }

TEST(LeagueCommand, AnUnknownCommandIsNamedWithTheProgram)
{
    const ProgramRun run = runCommand("bogus", {}, {});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("zorvex-league: unknown command: bogus\n")) << run.err.toStdString();
}

TEST(TranslateCommand, PrintsTheSqliteTextOrWhatIsWrong)
{
    runCases("translate", kTranslateCases, std::size(kTranslateCases));
}

} // namespace
