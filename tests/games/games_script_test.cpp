// The real program driven by --do: a head-to-head of two teams chosen by a calendar click,
// its listed games and the balance line worked out again from them.
#include "demo/DemoGenerator.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace zorvex;

namespace {

QString runProgram(const QString& dataDir, const QString& script, int& exitCode, QString& err)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZORVEX_BINARY_DIR "/zorvex"),
                  {"--data-dir", dataDir, "--today", "2026-12-12", "--lang", "ru", "--do", script});
    EXPECT_TRUE(process.waitForFinished(120000));
    exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    err = QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(GamesScriptRun, HeadToHeadOfTheClickedGamesTeamsWithItsBalance)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DemoGenerator::buildAll(dir.path(), QDate(2026, 12, 12), 7, 2);

    // The away cell of an early league game (the first rows are exhibition games against a team
    // in no conference): its away team first, the home team second.
    int exitCode = -1;
    QString err;
    const QString out = runProgram(dir.path(),
                                   "tab PageControl1 #2; cell DBGridEh21 10 3; dump ComboBoxEx3; dump ComboBoxEx4; click Button5; "
                                   "dump Lstat2; dump DBGridEh20",
                                   exitCode, err);
    ASSERT_EQ(exitCode, 0) << err.toStdString();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);

    QStringList chosen;
    for (const QString& line : lines)
        if (line.startsWith('*')) chosen << line.mid(1);
    ASSERT_EQ(chosen.size(), 2) << out.toStdString();
    const QString first = chosen[0], second = chosen[1];
    ASSERT_NE(first, second);

    int header = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].split('\t').contains("Home") && lines[i].split('\t').contains("HF")) header = i;
    ASSERT_GT(header, 0) << out.toStdString();
    const QString balance = lines[header - 1];
    const QStringList titles = lines[header].split('\t');
    const int home = titles.indexOf("Home"), away = titles.indexOf("Away");
    const int hf = titles.indexOf("HF"), af = titles.indexOf("AF");

    int games = 0, wins = 0;
    long scored = 0, allowed = 0;
    for (int i = header + 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        ASSERT_GT(cells.size(), std::max({home, away, hf, af}));
        const bool firstAtHome = cells[home] == first;
        // Every listed game is a meeting of the two teams.
        EXPECT_TRUE((firstAtHome && cells[away] == second) || (cells[home] == second && cells[away] == first))
            << lines[i].toStdString();
        const int own = (firstAtHome ? cells[hf] : cells[af]).toInt();
        const int other = (firstAtHome ? cells[af] : cells[hf]).toInt();
        ++games;
        scored += own;
        allowed += other;
        if (own > other) ++wins;
    }
    // That game has been played, so they met at least once.
    ASSERT_GE(games, 1) << out.toStdString();
    const auto average = [games](long total) { return long(std::nearbyint(double(total) / games)); };
    EXPECT_EQ(balance, QString("[%1-%2, %3-%4]").arg(wins).arg(games - wins).arg(average(scored)).arg(average(allowed)));
}
