// The refresh panel in the started window, offscreen, on the hand-made league: game 9
// (2008-01-12) waits; the window starts on 2008-01-13. Pages come from a server in the
// test that holds each request until the test answers it.
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/LeagueDatabase.h"
#include "support/HandFixture.h"
#include "support/HeldPageServer.h"
#include "support/PageServer.h"
#include "refresh/RefreshLoader.h"
#include "update/RefreshPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace zorvex;
using namespace zorvex::testrefresh;

namespace {
// A team row whose leading 9 matches the game key that the tests count in ts02 via TGKEY.
const QString kTeamRow = QStringLiteral("9,4,2,25,25,25,25,0,100,38,80,8,20,16,20,10,44,22,12,8,5,20");
// The window's start day: game 9 (2008-01-12) falls before it and so counts as waiting.
const QDate kToday(2008, 1, 13);
} // namespace

// Each slot runs on a new fixture, server, session and window made in init and dropped in cleanup,
// so no test sees another test's rows or connections.
class RefreshPanelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testviews::HandFixture> fixture;
    std::unique_ptr<LeagueSession> session;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<MainWindow> window;
    // The server holds each request until a test handler calls answer, so a test with no handler
    // would leave the run waiting.
    std::unique_ptr<HeldPageServer> server;

    // The controls are found by object name; a renamed widget makes these helpers return null and
    // the test crash.
    RefreshPanel* panel() const { return window->findChild<RefreshPanel*>("RefreshPanel"); }
    QPushButton* button() const { return window->findChild<QPushButton*>("sButton16"); }
    QLabel* progress() const { return window->findChild<QLabel*>("sLabel170"); }
    QProgressBar* gauge() const { return window->findChild<QProgressBar*>("RefreshG"); }

    void execute(const QString& statement)
    {
        // Opens its own LeagueDatabase on the fixture's files for each statement, apart from the
        // session's connection.
        LeagueDatabase database(fixture->root(), "NBA");
        database.write().execute(statement);
    }
    qint64 number(const QString& text)
    {
        LeagueDatabase database(fixture->root(), "NBA");
        // Reads the first column of the first row as an int.
        return database.read().query(text).value(0, 0).toInt();
    }
    // Answers every request with the page, as soon as it comes.
    void serve(const QString& html)
    {
        // The connection lasts for the rest of the test, so every request, including a later
        // run's, gets the same page.
        connect(server.get(), &HeldPageServer::requestReceived, this, [this, html] { server->answer(html); });
    }

private slots:
    void init()
    {
        fixture = std::make_unique<testviews::HandFixture>();
        QVERIFY(fixture->isValid());
        server = std::make_unique<HeldPageServer>();
        // The base URL is written into the 'srv' setting before the session and window are made,
        // so the panel's runs ask this server.
        execute("Update settings Set A1 = '" + server->baseUrl() + "' Where Name = 'srv'");
        session = std::make_unique<LeagueSession>(fixture->root());
        notifier = std::make_unique<RecordingNotifier>();
        window = std::make_unique<MainWindow>(*session, *notifier);
        QVERIFY(window->startUp("NBA", kToday));
        // Drops the messages produced at start-up, so each slot sees only its own.
        notifier->takeLines();
    }

    void cleanup()
    {
        // The window is made from *session and *notifier, so it is destroyed before the session;
        // the server and fixture go after it.
        window.reset();
        session.reset();
        server.reset();
        fixture.reset();
    }

    void controlsBeforeTheFirstRun()
    {
        // The panel's title, button and progress text as they stand straight after startUp, before
        // any click.
        QCOMPARE(window->findChild<QLabel*>("sLabel175")->text(), QString("Обновление"));
        QCOMPARE(button()->text(), QString("Refresh [NBA]"));
        QCOMPARE(button()->size(), QSize(221, 36));
        // Before a run the text says how many games wait: game 9.
        QCOMPARE(progress()->text(), QString("Обновлено  :   0    из  1  игр."));
        QCOMPARE(gauge()->value(), 0);
        QCOMPARE(gauge()->text(), QString("0%"));
        QVERIFY(button()->isEnabled());
        QCOMPARE(panel()->today(), kToday);
    }

    void theWaitingCountFollowsTheSchedule()
    {
        // Games played before today without their page count; a game of today does not.
        execute("UPDATE sched SET STD = 0 WHERE GKey IN (7, 8)");
        // Game 6 is moved to today with no page: games 7, 8 and 9 make the 3, while game 6 does
        // not.
        execute("UPDATE sched SET STD = 0, GDate = {d'2008-01-13'} WHERE GKey = 6");
        // The waiting count only changes on a season reload, so each schedule change is followed
        // by one.
        window->shell().seasonReload();
        QCOMPARE(progress()->text(), QString("Обновлено  :   0    из  3  игр."));
        execute("UPDATE sched SET STD = 1");
        window->shell().seasonReload();
        QCOMPARE(progress()->text(), QString("Обновлено  :   0    из  0  игр."));
        QVERIFY(notifier->takeLines().isEmpty());
    }

    void aRunLoadsTheWaitingGame()
    {
        serve(refreshPage("Qorb", {refreshRecord('2', kTeamRow)}));
        QSignalSpy reloads(&window->shell(), &Shell::seasonReloaded);
        session->setWorkingDay(QDate(2008, 1, 5));  // moved by the games of the day
        button()->click();
        // The run happens inside click(): once click returns, the page has been fetched and
        // written and the message sent.
        QCOMPARE(notifier->takeLines(), QStringList({"MESSAGE: Обновление завершено!"}));
        QCOMPARE(progress()->text(), QString("Обновлено  :   1    из  1  игр."));
        QCOMPARE(gauge()->value(), 100);
        QCOMPARE(number("Select STD from sched Where GKey = 9"), 1);
        QCOMPARE(number("Select Count(*) from ts02 Where TGKEY = 9"), 1);
        QCOMPARE(reloads.count(), 1);
        // After the run, the working day is set back to the window's day, whatever it was moved to
        // before.
        QCOMPARE(session->context().GamesDay, kToday);
        // Only game 9 waits, so exactly one page is asked for.
        QCOMPARE(server->paths(), QStringList({"/Refresh/NBA/9.html"}));
        QVERIFY(button()->isEnabled());
        // Nothing waits any more.
        button()->click();
        // With nothing waiting, no page is fetched and no season reload follows, so the count
        // stays at 1.
        QCOMPARE(notifier->takeLines(), QStringList({"MESSAGE: Обновление не требуется!"}));
        QCOMPARE(reloads.count(), 1);
        // The run's own text stays after it, through the next season reload.
        window->shell().seasonReload();
        QCOMPARE(progress()->text(), QString("Обновлено  :   1    из  1  игр."));
    }

    void theButtonIsDisabledWhileAPageLoads()
    {
        bool disabled = false, running = false;
        QString label;
        int gaugeWhileWaiting = -1;
        gauge()->setValue(42);  // a previous run's value stays until the first game is in
        // The handler runs inside the event loop that the run spins while it waits for the page,
        // so it sees the controls as they are mid-run.
        connect(server.get(), &HeldPageServer::requestReceived, this, [&] {
            // The window goes on handling events while the page loads.
            disabled = !button()->isEnabled();
            running = panel()->isRunning();
            label = progress()->text();
            gaugeWhileWaiting = gauge()->value();
            button()->click();           // does nothing: disabled
            panel()->sButton16Click();   // and a direct call does not start a second run
            server->answer(refreshPage("Qorb", {}));
        });
        button()->click();
        QVERIFY(disabled);
        QVERIFY(running);
        QCOMPARE(label, QString("Обновлено  :   0    из  1  игр."));
        QCOMPARE(gaugeWhileWaiting, 42);
        // One request proves that neither the click nor the direct call started another run.
        QCOMPARE(server->paths().size(), 1);
        QCOMPARE(notifier->takeLines(), QStringList({"MESSAGE: Обновление завершено!"}));
        QVERIFY(button()->isEnabled());
        QVERIFY(!panel()->isRunning());
    }

    void theWindowStaysResponsiveWhileAPageIsWritten()
    {
        // A page whose statement would run for ages: it runs beside the window, which goes on
        // repainting and taking clicks until the page's limit ends it.
        panel()->loader().setPageBudget({1500, 1'000'000'000'000});
        // A six-way join of ps02 with itself, enough work to pass the limit.
        serve(refreshPage("Qorb", {refreshRecord('0', "Select Count(*) from ps02 a, ps02 b, ps02 c, ps02 d, ps02 e, ps02 f")}));
        QPushButton* tools = window->topMenu()->toolsToggle();
        QWidget* toolsPanel = window->findChild<QWidget*>("ToolsPanel");
        int ticks = 0, toolsLeftWhileWriting = 0;
        QTimer timer;
        timer.setInterval(50);
        // Counts ticks only while a run is on. The third tick posts a press and a release to the
        // tools toggle, and later ticks read the tools panel's x.
        connect(&timer, &QTimer::timeout, this, [&] {
            if (!panel()->isRunning()) return;
            ++ticks;
            if (ticks == 3) {
                const QPointF at = QRectF(tools->rect()).center();
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(tools, new QMouseEvent(type, at, tools->mapToGlobal(at), Qt::LeftButton,
                                                                       type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                       Qt::NoModifier));
            }
            if (ticks > 3) toolsLeftWhileWriting = toolsPanel->x();
        });
        timer.start();
        button()->click();
        // At least six 50 ms ticks show that the event loop turned for about 300 ms or more during
        // the run.
        QVERIFY2(ticks >= 6, qPrintable(QString::number(ticks)));
        // The value is only read while the run is still going, so a match shows that the posted
        // click was handled during the write.
        QCOMPARE(toolsLeftWhileWriting, 772);
        const QStringList lines = notifier->takeLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains("Record 1 of game 9 (kind \"0\") was rejected: it needed more than 1.5 s of database work"),
                 qPrintable(lines[0]));
        // The rejected page leaves game 9 unmarked, so it still waits for the next run.
        QCOMPARE(number("Select STD from sched Where GKey = 9"), 0);
        QVERIFY(button()->isEnabled());
    }

    void anOlderSeasonIsSwitchedToTheNewestFirst()
    {
        // Index 0 is the older season, as its table, ps01, shows.
        window->topMenu()->seasons()->setCurrentIndex(0);
        QCOMPARE(session->context().SeasonPlayerTable, QString("ps01"));
        QString tableWhileWaiting;
        int seasonWhileWaiting = -1;
        connect(server.get(), &HeldPageServer::requestReceived, this, [&] {
            // The season is already switched to the newest one, with ts02 as the team table, by
            // the time the page is requested.
            tableWhileWaiting = session->context().SeasonTeamTable;
            seasonWhileWaiting = window->topMenu()->seasons()->currentIndex();
            server->answer(refreshPage("Qorb", {refreshRecord('2', kTeamRow)}));
        });
        button()->click();
        QCOMPARE(seasonWhileWaiting, 1);
        QCOMPARE(tableWhileWaiting, QString("ts02"));
        QCOMPARE(window->topMenu()->seasons()->currentIndex(), 1);
        QCOMPARE(number("Select Count(*) from ts02 Where TGKEY = 9"), 1);
        QCOMPARE(number("Select Count(*) from ts01 Where TGKEY = 9"), 0);
    }

    void choosingAnOlderSeasonDuringTheWaitKeepsTheRowsInTheNewest()
    {
        // Picking an older season while the page is held does not send the rows anywhere else:
        // they still land in ts02.
        connect(server.get(), &HeldPageServer::requestReceived, this, [&] {
            window->topMenu()->seasons()->setCurrentIndex(0);  // the user picks another season meanwhile
            server->answer(refreshPage("Qorb", {refreshRecord('2', kTeamRow)}));
        });
        button()->click();
        QCOMPARE(number("Select Count(*) from ts02 Where TGKEY = 9"), 1);
        QCOMPARE(number("Select Count(*) from ts01 Where TGKEY = 9"), 0);
    }

    void aRejectedRecordShowsTheErrorAndStops()
    {
        // The first record is a valid team row and the second is a DROP statement that gets
        // rejected.
        serve(refreshPage("Qorb", {refreshRecord('2', kTeamRow), refreshRecord('0', "Drop table ts02")}));
        QSignalSpy reloads(&window->shell(), &Shell::seasonReloaded);
        button()->click();
        const QStringList lines = notifier->takeLines();
        QCOMPARE(lines.size(), 1);
        // The message names the record by its place on the page and game, quotes it in its marked
        // form and names the statement type.
        QVERIFY2(lines[0].contains("Record 2 of game 9 (kind \"0\") was rejected: "), qPrintable(lines[0]));
        QVERIFY(lines[0].contains("0:###(Drop table ts02)###"));
        QVERIFY(lines[0].contains("DROP"));
        QCOMPARE(reloads.count(), 0);
        QCOMPARE(progress()->text(), QString("Обновлено  :   0    из  1  игр."));
        QCOMPARE(number("Select STD from sched Where GKey = 9"), 0);
        // The team row from record 1 is not kept either, so a page with a rejected record leaves
        // no rows behind.
        QCOMPARE(number("Select Count(*) from ts02 Where TGKEY = 9"), 0);
        QVERIFY(button()->isEnabled());
    }

    void aServerWithoutThePageEndsTheRunNormally()
    {
        // Games 10 and 11 on 2008-01-12 join game 9, so three games wait.
        execute("Insert into sched Values (10, 2, {d'2008-01-12'}, 1, 3, 0, 1, 3)");
        execute("Insert into sched Values (11, 2, {d'2008-01-12'}, 1, 3, 0, 1, 3)");
        // Game 11 gets a 404 page and the other games get an empty page.
        connect(server.get(), &HeldPageServer::requestReceived, this, [this](const QString& path) {
            if (path.endsWith("/11.html")) server->answer("<html><head><title>404 Not Found</title></head></html>", 404);
            else server->answer(refreshPage("Qorb", {}));
        });
        button()->click();
        // The message names why the page of game 11 could not be had.
        QCOMPARE(notifier->takeLines(),
                 QStringList({"MESSAGE: Больше данных на сервере нет!\nThe server answered " + server->baseUrl()
                                  + "/Refresh/NBA/11.html with HTTP 404 Error",
                              "MESSAGE: Обновление завершено!"}));
        QCOMPARE(progress()->text(), QString("Обновлено  :   2    из  3  игр."));
        // Two of three games loaded: 200 / 3 ≈ 66.7, shown rounded as 67 both in the value and in
        // the text.
        QCOMPARE(gauge()->value(), 67);
        QCOMPARE(gauge()->text(), QString("67%"));
        QCOMPARE(number("Select STD from sched Where GKey = 11"), 0);
    }
};

// Builds the application and runs every private slot, with init before each slot and cleanup after
// it.
QTEST_MAIN(RefreshPanelTest)
#include "tst_refresh_panel.moc"
