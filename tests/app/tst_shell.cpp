// The window started on a small league: league and season choice, the lists, the panels,
// the error path of a failing command, and commands that come in while another one waits.
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/LeagueDatabase.h"
#include "details/DetailWindows.h"
#include "support/HandFixture.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <sqlite3.h>
#include <stdexcept>

using namespace zorvex;

namespace {

int settingsChanges(const QString& root)
{
    // A hash of every settings field, so that any write shows.
    LeagueDatabase db(root, "NBA");
    const ResultSet rs = db.read().query("Select Name, A1, A2, A3 from settings");
    int hash = 0;
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int f = 0; f < rs.fieldCount(); ++f) hash = hash * 31 + int(qHash(rs.value(r, f).toString()));
    return hash;
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture = std::make_unique<testviews::HandFixture>();
        QVERIFY(fixture->isValid());
        // The second league is a copy of the first.
        QVERIFY(fixture->copyAsWnba());
        session = std::make_unique<LeagueSession>(fixture->root());
        notifier = std::make_unique<RecordingNotifier>();
        window = std::make_unique<MainWindow>(*session, *notifier);
    }

    void cleanup()
    {
        window.reset();
        session.reset();
        fixture.reset();
    }

    void startUpSelectsTheNewestSeason()
    {
        const int before = settingsChanges(fixture->root());
        QVERIFY(window->startUp("", QDate(2008, 1, 9)));
        QCOMPARE(window->windowTitle(), QString("[NBA]Zorvex"));
        QComboBox* seasons = window->topMenu()->seasons();
        QCOMPARE(seasons->count(), 2);
        QCOMPARE(seasons->itemText(0), QString("Season 2006-07"));
        QCOMPARE(seasons->currentIndex(), 1);
        const SeasonContext& c = session->context();
        QCOMPARE(c.LeagueName, QString("NBA"));
        QCOMPARE(c.SeasonIndex, QString("2"));
        QCOMPARE(c.SeasonPlayerTable, QString("ps02"));
        QCOMPARE(c.SeasonLineTable, QString("ls02"));
        QCOMPARE(c.AllSeasonPlayerTables, QString("ps01,ps02"));
        QCOMPARE(c.AllSeasonTeamTables, QString("ts01,ts02"));
        QCOMPARE(c.GamesDay, QDate(2008, 1, 9));
        QCOMPARE(window->pages()->currentIndex(), 0);
        QCOMPARE(window->pages()->tabText(2), QString(" [Матчи и Таблица]  "));
        // The favourite team's saved index is selected, and nothing is written back.
        auto* favourite = control<QComboBox>("sComboBox11");
        QCOMPARE(favourite->currentText(), QString("O'Brien City"));
        QCOMPARE(settingsChanges(fixture->root()), before);
        QVERIFY(notifier->lines().isEmpty());
        // Fixed lists are filled by their names.
        QCOMPARE(control<QComboBox>("sComboBox10")->currentText(), QString("Русский"));
    }

    void choosingASeasonLoadsItsTables()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        window->topMenu()->seasons()->setCurrentIndex(0);
        QCOMPARE(session->context().SeasonIndex, QString("1"));
        QCOMPARE(session->context().SeasonTeamTable, QString("ts01"));
        QCOMPARE(session->context().SeasonName, QString("Season 2006-07"));
    }

    void theShellsChoiceShowsInTheTopMenuWithoutASecondReload()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        int reloads = 0;
        connect(&window->shell(), &Shell::seasonReloaded, this, [&reloads] { ++reloads; });
        QVERIFY(window->shell().selectSeason(0));
        QCOMPARE(reloads, 1);
        QCOMPARE(window->topMenu()->seasons()->currentIndex(), 0);
        QCOMPARE(session->context().SeasonName, QString("Season 2006-07"));
        QCOMPARE(session->selectedSeason(), 0);
        QVERIFY(window->shell().selectNewestSeason());
        QCOMPARE(reloads, 2);
        QCOMPARE(window->topMenu()->seasons()->currentIndex(), 1);
        QCOMPARE(session->context().SeasonTeamTable, QString("ts02"));
        QVERIFY(window->shell().selectNewestSeason());  // already the newest: nothing reloads
        QCOMPARE(reloads, 2);
    }

    void theFavouriteTeamIsWrittenAtOnce()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        session->setFavouriteTeam("O'Brien City", 2);
        QCOMPARE(session->setting("fteam", "A1"), QString("O'Brien City"));
        QCOMPARE(session->setting("fteam", "A2").trimmed(), QString("2"));
    }

    void switchingLeagueReconnects()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        window->topMenu()->leagues()->setCurrentIndex(1);
        QCOMPARE(session->context().LeagueName, QString("WNBA"));
        QCOMPARE(session->database().file(), LeagueDatabase::filePath(fixture->root(), "WNBA"));
        QCOMPARE(window->windowTitle(), QString("[WNBA]Zorvex"));
        QCOMPARE(control<QPushButton>("sButton16")->text(), QString("Refresh [WNBA]"));
        QCOMPARE(control<QLabel>("sLabel3")->text().trimmed(), QString("League"));
    }

    void aLeagueFileWithoutItsIndexesGetsThemOnceAndTheStatusBarSaysSo()
    {
        // Both files as an older version left them: without the players' key.
        for (const QString& league : {"NBA", "WNBA"}) {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(LeagueDatabase::filePath(fixture->root(), league).toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "DROP INDEX plb_BADR_key", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        QSignalSpy notes(&window->shell(), &Shell::statusNote);
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        QCOMPARE(notes.count(), 1);
        QVERIFY(window->statusBar()->currentMessage().startsWith("The league database was given"));
        window->topMenu()->leagues()->setCurrentIndex(1);
        QCOMPARE(notes.count(), 2);
        // Once given, they are there: opening the league again changes nothing.
        window->topMenu()->leagues()->setCurrentIndex(0);
        QCOMPARE(notes.count(), 2);
        QVERIFY(notifier->lines().isEmpty());
    }

    void switchingLeagueClosesTheDetailWindows()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        DetailWindows& details = window->details();
        QVERIFY(window->shell().runCommand([&] {
            details.pbsCreate(DetailWindows::kProfile, 101);
            details.pbsCreate(DetailWindows::kBoxScore, 3);
        }));
        QCOMPARE(details.openCount(), 2);
        window->topMenu()->leagues()->setCurrentIndex(1);
        QCOMPARE(session->context().LeagueName, QString("WNBA"));
        QCOMPARE(details.openCount(), 0);
        QCOMPARE(details.listing().size(), 1);  // the manager alone
        QVERIFY(details.listing().first().startsWith("manager 760,696"));
        QVERIFY(notifier->lines().isEmpty());
    }

    void aSeasonWithoutItsDb2RowSaysSoAndKeepsTheShownSeason()
    {
        // The first entry of the list points at SInDEX 1, which no row has any more.
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(LeagueDatabase::filePath(fixture->root(), "NBA").toUtf8().constData(), &raw), SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw, "UPDATE db2 SET SInDEX = 7 WHERE SInDEX = 1", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        QComboBox* seasons = window->topMenu()->seasons();
        QCOMPARE(seasons->currentIndex(), 1);
        seasons->setCurrentIndex(0);
        QCOMPARE(notifier->lines().size(), 1);
        QVERIFY(notifier->lines().first().contains("SInDEX = 1"));
        QVERIFY(notifier->lines().first().contains("Season 2006-07"));
        QCOMPARE(seasons->currentIndex(), 1);
        QCOMPARE(session->selectedSeason(), 1);
        QCOMPARE(session->context().SeasonIndex, QString("2"));
        QCOMPARE(session->context().SeasonName, QString("Season 2007-08"));
        QCOMPARE(control<QLabel>("sPanel61")->text(), QString("Displayed : Season 2007-08"));
    }

    void aMissingLeagueIsNamedOnce()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        const QString folder = fixture->root() + "/Data [WNBA]";
        QVERIFY(QDir(folder).removeRecursively());
        window->topMenu()->leagues()->setCurrentIndex(1);
        QCOMPARE(notifier->lines().size(), 1);
        const QString& line = notifier->lines().first();
        QVERIFY2(line.contains("League folder not found"), qPrintable(line));
        QCOMPARE(line.count(folder), 1);
        QCOMPARE(session->context().LeagueName, QString("NBA"));
    }

    void panelsSlideInAndOut()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        auto* tools = control<QWidget>("ToolsPanel");
        auto* refresh = control<QWidget>("RefreshPanel");
        QCOMPARE(tools->x(), -772);
        window->topMenu()->toolsToggle()->click();
        QCOMPARE(tools->x(), 772);
        window->topMenu()->toolsToggle()->click();
        QCOMPARE(tools->x(), -772);
        window->topMenu()->toolsToggle()->click();
        window->topMenu()->refreshToggle()->click();
        QCOMPARE(tools->x(), -772);
        QCOMPARE(refresh->x(), 772);
    }

    void aFailingCommandShowsOneErrorAndKeepsTheWindow()
    {
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(LeagueDatabase::filePath(fixture->root(), "WNBA").toUtf8().constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "DROP TABLE fan", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        window->topMenu()->leagues()->setCurrentIndex(1);
        QCOMPARE(notifier->lines().size(), 1);
        QVERIFY(notifier->lines().first().contains("fan"));
        // The league that worked stays open and usable.
        QCOMPARE(session->context().LeagueName, QString("NBA"));
        QCOMPARE(window->topMenu()->leagues()->currentText(), QString("NBA"));
        window->topMenu()->seasons()->setCurrentIndex(0);
        QCOMPARE(session->context().SeasonIndex, QString("1"));
        QCOMPARE(notifier->lines().size(), 1);
    }

    void aSeasonListThatCannotBeUsedIsSaid()
    {
        // A season row whose table name is a query, and one naming no table: both are left
        // out and said; nothing is run from them.
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(LeagueDatabase::filePath(fixture->root(), "WNBA").toUtf8().constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw,
                     "UPDATE db2 SET SPB = '(Select a.* from ps02 a, ps02 b, ps02 c)' WHERE SInDEX = 2;"
                     "INSERT INTO db2 VALUES (3, 'Season 2008-09', '2008-09', 'ps03', 'ts03', 'ls03');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        QVERIFY(window->startUp("WNBA", QDate(2008, 1, 9)));
        QCOMPARE(notifier->lines().size(), 1);
        const QString said = notifier->lines().first();
        QVERIFY2(said.contains("The season \"Season 2007-08\" (SInDEX 2) of the season list db2 is left out: "
                               "\"(Select a.* from ps02 a, ps02 b, ps02 c)\" is not a plain table name"),
                 qPrintable(said));
        QVERIFY2(said.contains("(SInDEX 3) of the season list db2 is left out: there is no table ps03"), qPrintable(said));
        QCOMPARE(window->topMenu()->seasons()->count(), 1);
        QCOMPARE(session->context().SeasonPlayerTable, QString("ps01"));
        QVERIFY(session->newestSeasonSkipped());

        // A league without seasons says so.
        QCOMPARE(sqlite3_open(LeagueDatabase::filePath(fixture->root(), "NBA").toUtf8().constData(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "DELETE FROM db2", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        notifier->takeLines();
        window->topMenu()->leagues()->setCurrentIndex(0);
        QVERIFY(!notifier->lines().isEmpty());
        QVERIFY2(notifier->lines().first().contains("The league NBA has no seasons"), qPrintable(notifier->lines().first()));
        QCOMPARE(window->topMenu()->seasons()->count(), 0);
    }

    void aCommandThatComesWhileAnotherWaitsIsRefused()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        Shell& shell = window->shell();
        const QString refused = "MESSAGE: Another action is still waiting (for a page, an answer or a message box to "
                                "close); this one was not done. Try it again when that action has finished.";
        bool innerRan = false;
        bool innerResult = true;
        bool nestedRan = false;
        bool waitingSeen = false;
        const bool outer = shell.runCommand([&] {
            // A command called from inside the command is part of it.
            QVERIFY(shell.runCommand([&] { nestedRan = true; }));
            // The command waits in an event loop of its own (as for a message box); the user
            // picks the other league and season, and anything else asks for a command.
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                waitingSeen = shell.commandWaiting();
                window->topMenu()->leagues()->setCurrentIndex(1);
                window->topMenu()->seasons()->setCurrentIndex(0);
                innerResult = shell.runCommand([&] { innerRan = true; });
                loop.quit();
            });
            loop.exec();
        });
        QVERIFY(outer);
        QVERIFY(nestedRan);
        QVERIFY(waitingSeen);
        QVERIFY(!innerRan);
        QVERIFY(!innerResult);
        QCOMPARE(notifier->takeLines(), QStringList({refused, refused, refused}));
        // The league and season that were open stay open, and the top menu shows them.
        QCOMPARE(session->context().LeagueName, QString("NBA"));
        QCOMPARE(window->topMenu()->leagues()->currentText(), QString("NBA"));
        QCOMPARE(session->selectedSeason(), 1);
        QCOMPARE(window->topMenu()->seasons()->currentIndex(), 1);
        QVERIFY(!shell.commandWaiting());

        // Once the command is over, the same choices work.
        window->topMenu()->leagues()->setCurrentIndex(1);
        QCOMPARE(session->context().LeagueName, QString("WNBA"));
        window->topMenu()->seasons()->setCurrentIndex(0);
        QCOMPARE(session->selectedSeason(), 0);
        QVERIFY(notifier->lines().isEmpty());

        // A command that starts inside some other event loop (not a command's) is a command
        // of its own, and may wait in turn.
        QEventLoop loop;
        bool ranInLoop = false;
        QTimer::singleShot(0, &loop, [&] {
            ranInLoop = shell.runCommand([&] { QVERIFY(!shell.commandWaiting()); });
            loop.quit();
        });
        loop.exec();
        QVERIFY(ranInLoop);
    }

    void theDepthIsRestoredWhicheverWayACommandLeaves()
    {
        QVERIFY(window->startUp("NBA", QDate(2008, 1, 9)));
        Shell& shell = window->shell();
        // Something that is no error of ours passes through the command, whose depth goes with it.
        bool passed = false;
        try {
            shell.runCommand([] { throw 42; });
        } catch (int) {
            passed = true;
        }
        QVERIFY(passed);
        // A failing command nested in another ends both with one message.
        QVERIFY(!shell.runCommand([&] { shell.runCommand([] { throw std::runtime_error("inner failure"); }); }));
        QCOMPARE(notifier->takeLines(), QStringList({"MESSAGE: inner failure"}));
        // Each of those left the shell outside any command: the next command reports its own
        // failure instead of passing it on, and one that waits refuses what comes meanwhile.
        QVERIFY(!shell.runCommand([] { throw std::runtime_error("top failure"); }));
        QCOMPARE(notifier->takeLines(), QStringList({"MESSAGE: top failure"}));
        bool refused = false;
        QVERIFY(shell.runCommand([&] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                refused = !shell.runCommand([] {});
                loop.quit();
            });
            loop.exec();
        }));
        QVERIFY(refused);
        QCOMPARE(notifier->takeLines().size(), 1);
        QVERIFY(!shell.commandWaiting());
    }

private:
    std::unique_ptr<testviews::HandFixture> fixture;
    std::unique_ptr<LeagueSession> session;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<MainWindow> window;

    // A control of the window by name; the tabs not shown yet are made to find it.
    template <typename T>
    T* control(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found && window->buildAllPages()) found = window->findChild<T*>(QString::fromLatin1(name));
        return found;
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
