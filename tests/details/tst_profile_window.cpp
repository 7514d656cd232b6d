// The profile window: biography block, logo, season lines, game log on its latest game, the
// last five games, its double click, players without games or biography, and the photo
// fetched from a local server (a picture, an error page, no server, no answer in time).
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "grid/GridPresenter.h"
#include "grid/GridView.h"
#include "grid/LogoLists.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"
#include "app/DetailOpeners.h"
#include "details/DetailWindows.h"
#include "details/FloatingPanel.h"
#include "details/LogoPanel.h"
#include "details/PhotoFrame.h"
#include "details/ProfileWindow.h"
#include "support/GridReading.h"
#include "support/StartedWindow.h"
#include "support/TinyHttpServer.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using zorvex::testviews::StartedWindow;
using zorvex::testviews::TinyHttpServer;

// w is created in init but started inside each test, so a test can change data or the photo
// setting with execute before start.
class ProfileWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWindow> w;

    // Returns null both when opening fails and when the slot differs from the expected one, so a
    // plain QVERIFY(p) checks both.
    FloatingPanel* openProfile(qint64 id, int expectedSlot = 0)
    {
        const int slot = w->openDetailWindow(DetailWindows::kProfile, id);
        return slot >= 0 && slot == expectedSlot ? w->window().details().window(slot) : nullptr;
    }
    static QString label(QWidget* panel, const char* name) { return testviews::labelText(panel, name); }
    static ResultSetModel* model(QWidget* panel, const char* grid) { return testviews::gridModel(panel, grid); }
    static QString text(ResultSetModel* m, int row, int column) { return testviews::shownText(m, row, column); }

    // Writes the photo base address into the settings row named srv; every test here calls it
    // before w->start().
    void usePhotoBase(const QString& base)
    {
        w->execute("Update settings Set A2 = '" + base + "' Where Name = 'srv'");
    }
    // Waits for the photo frame to settle: 1 a picture, 0 " no FOTO", -1 nothing happened.
    static int settle(PhotoFrame* photo)
    {
        // The spy must exist before the request completes; a settled signal sent before this line
        // is missed and gives -1.
        QSignalSpy settled(photo, &PhotoFrame::settled);
        if (!settled.wait(5000)) return -1;
        // The bool argument of the first settled signal tells picture from caption.
        return settled.first().first().toBool() ? 1 : 0;
    }

private slots:
    void init() { w = std::make_unique<StartedWindow>(); }
    void cleanup()
    {
        w.reset();
        // The photo timeout is a static setting, so the 200 ms of noAnswerInTimeLeavesNoFoto is
        // put back to 10000 for later tests.
        ProfileWindow::setPhotoTimeout(10000);
    }

    void biographyBlock()
    {
        QVERIFY(w->start());
        FloatingPanel* p = openProfile(101);
        QVERIFY(p);
        QCOMPARE(label(p, "ProfileCaption"), QString("[Profile]"));
        QCOMPARE(label(p, "ProfilePlayer"), QString("Player : Adam Archer"));
        QCOMPARE(label(p, "ProfileTeam"), QString("Team : Boston"));
        QCOMPARE(label(p, "ProfilePosition"), QString("[PG]"));
        QCOMPARE(label(p, "ProfileHeight"), QString("Height : 188cm"));
        // The weight is padded to three digits: 86 shows as 086.
        QCOMPARE(label(p, "ProfileWeight"), QString("Width  : 086kg"));
        QCOMPARE(label(p, "ProfileNumber"), QString("#3"));
        QCOMPARE(label(p, "ProfileBirthday"), QString("Birthday  : 14.02.1982"));
        QCOMPARE(p->findChild<QLabel*>("ProfilePlayer")->pos(), QPoint(325, 12));
        QCOMPARE(p->findChild<QLabel*>("ProfileWeight")->pos(), QPoint(410, 51));
        QCOMPARE(p->findChild<QLabel*>("ProfileNumber")->font().family(), QString("Courier New"));
        QCOMPARE(label(p, "ProfileHint"), QString("*Double click to get BoxScore!"));
        QCOMPARE(p->findChild<QLabel*>("ProfileHint")->pos(), QPoint(572, 280));
        QCOMPARE(p->findChildren<QWidget*>("ProfileFrameLine").size(), 8);

        auto* logo = p->findChild<LogoPanel*>("ProfileLogo");
        QCOMPARE(logo->geometry(), QRect(597, 8, 84, 68));
        QCOMPARE(logo->teamKey(), 1);
        const QImage shot = logo->grab().toImage();
        // Samples the logo at (42, 5) and compares it with the color that the logo lists give team
        // key 1.
        QCOMPARE(QColor(shot.pixel(2 + 40, 2 + 3)).rgb(), w->shell().logos().teamColor("NBA", 1).rgb());
        QCOMPARE(p->findChild<PhotoFrame*>("ProfilePhoto")->geometry(), QRect(260, 11, 60, 66));
    }

    void weightsOfTwoAndThreeDigits()
    {
        QVERIFY(w->start());
        FloatingPanel* obrien = openProfile(201);
        QVERIFY(obrien);
        QCOMPARE(label(obrien, "ProfileWeight"), QString("Width  : 095kg"));
        FloatingPanel* blake = openProfile(102, 1);
        QVERIFY(blake);
        QCOMPARE(label(blake, "ProfileWeight"), QString("Width  : 102kg"));
        // Opening a second profile leaves slot 0's title as it was.
        QCOMPARE(w->window().details().titleButton(0)->text(), QString("[O'Brien City] Dan O'Dell"));
    }

    void seasonLinesGameLogAndLastGames()
    {
        QVERIFY(w->start());
        FloatingPanel* p = openProfile(101);
        QVERIFY(p);
        auto* seasonsGrid = p->findChild<QTableView*>("ProfileSeasons");
        QCOMPARE(seasonsGrid->geometry(), QRect(10, 87, 742, 44));
        // Both grids hold whole rows: scrolled to the end, none is cut under the titles.
        for (QTableView* g : {seasonsGrid, p->findChild<QTableView*>("ProfileGameLog")})
            QVERIFY(g->viewport()->height() % g->verticalHeader()->defaultSectionSize() <= 1);
        ResultSetModel* seasons = model(p, "ProfileSeasons");
        QCOMPARE(seasons->rowCount(), 1);
        QCOMPARE(text(seasons, 0, 0), QString("2007-08"));
        QCOMPARE(text(seasons, 0, 1), QString("all"));
        QCOMPARE(text(seasons, 0, 3), QString("30.0"));
        QCOMPARE(text(seasons, 0, 4), QString(" 4 - 7.8"));
        QCOMPARE(text(seasons, 0, 16), QString("11.0"));
        QCOMPARE(GridView::columnWidth(seasonsGrid, 4), 63);
        QCOMPARE(GridView::columnWidth(seasonsGrid, 5), 33);
        // The season grid is registered with the grid presenter under id 50, with its own title
        // buttons and drag bar.
        QCOMPARE(w->shell().grids().grid(50), seasonsGrid);
        QCOMPARE(w->shell().grids().button(50, 1)->width(), 40);  // "Team:40"
        QVERIFY(w->shell().grids().dragBar(50));

        auto* logGrid = p->findChild<QTableView*>("ProfileGameLog");
        // Wider than the season lines by the result and the place.
        QCOMPARE(logGrid->geometry(), QRect(10, 160, 806, 121));
        ResultSetModel* log = model(p, "ProfileGameLog");
        QCOMPARE(log->rowCount(), 4);
        // The log opens with its current row on the last row, the latest game.
        QCOMPARE(logGrid->currentIndex().row(), 3);  // the latest game
        QCOMPARE(text(log, 0, 0), QString("05.01.2008"));
        QCOMPARE(text(log, 0, 1), QString("O'Brien City"));
        QCOMPARE(text(log, 0, 2), QString("30"));
        QCOMPARE(text(log, 0, 4), QString("50.0"));
        QCOMPARE(text(log, 3, 15), QString("11"));
        // Column 16 has width 0, so it stays in the model but is not shown.
        QCOMPARE(GridView::columnWidth(logGrid, 16), 0);
        // Archer won at home against O'Brien City and lost at Denver, his team's points first.
        QCOMPARE(text(log, 0, 17), QString("W 102-98"));
        // An empty place column means a home game; "@" marks an away game.
        QCOMPARE(text(log, 0, 18), QString());
        QCOMPARE(text(log, 2, 17), QString("L 97-101"));
        QCOMPARE(text(log, 2, 18), QString("@"));
        QVERIFY(GridView::columnWidth(logGrid, 17) > 0 && GridView::columnWidth(logGrid, 18) > 0);
        QCOMPARE(w->shell().grids().grid(70), logGrid);

        auto* lastGrid = p->findChild<QTableView*>("ProfileLastGames");
        // The last-games grid has the season grid's size, 742x44, but sits at -175,-24 inside a
        // 568x20 holder, so its top 24 pixels are cut off and its columns shift left by 175.
        QCOMPARE(lastGrid->parentWidget()->geometry(), QRect(185, 141, 568, 20));
        QCOMPARE(lastGrid->geometry(), QRect(-175, -24, 742, 44));
        ResultSetModel* last = model(p, "ProfileLastGames");
        QCOMPARE(last->rowCount(), 1);
        QCOMPARE(text(last, 0, 2), QString("30.0"));
        QCOMPARE(text(last, 0, 3), QString(" 4 - 7.8"));
        QCOMPARE(text(last, 0, 15), QString("11.0"));
        // The Min column of the last games is centered.
        QCOMPARE(last->columnAlignment(2), Qt::Alignment(Qt::AlignHCenter));
        // the Min column of the last games stands under the Min column of the log
        QCOMPARE(lastGrid->mapTo(p, QPoint(lastGrid->columnViewportPosition(2), 0)).x() + lastGrid->viewport()->x(),
                 logGrid->mapTo(p, QPoint(logGrid->columnViewportPosition(2), 0)).x() + logGrid->viewport()->x());
        auto* count = p->findChild<QLineEdit*>("ProfileLastGamesCount");
        QCOMPARE(count->text(), QString("5"));
        // The count of last games is fixed at 5 and cannot be edited.
        QVERIFY(!count->isEnabled());
        QCOMPARE(label(p, "ProfileLastGamesLabel"), QString("Last        games :"));
    }

    void lastGamesOfFiveOutOfMore()
    {
        // Two more games of Adam Archer in season 2: the last five are games 6 to 12.
        w->execute("Insert into ps02 Values (9, 101, 'A.Archer', 1, 4, 1, 1, 20, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2)");
        w->execute("Insert into ps02 Values (12, 101, 'A.Archer', 1, 4, 1, 1, 20, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2)");
        // Game 12 needs its own schedule row; game 9 is expected to have one already.
        w->execute("Insert into sched Values (12, 2, {d'2008-01-14'}, 4, 1, 1, 4, 1)");
        // ... with their teams' lines, which the log reads the result from.
        for (const char* teams : {"9, 1, 4", "9, 4, 1", "12, 1, 4", "12, 4, 1"})
            w->execute(QString("Insert into ts02 Values (%1, 25, 25, 25, 25, 0, 100, 38, 80, 8, 20, 16, 20, 10, 44, 22, "
                               "12, 8, 5, 20)").arg(teams));
        QVERIFY(w->start());
        FloatingPanel* p = openProfile(101);
        QVERIFY(p);
        // Four games from the base data plus the two inserted: 6 rows.
        QCOMPARE(model(p, "ProfileGameLog")->rowCount(), 6);
        // games 6, 7, 8, 9, 12: minutes 32, 28, 30, 20, 20
        QCOMPARE(text(model(p, "ProfileLastGames"), 0, 2), QString("26.0"));
    }

    // Player 403 exists but has no games; player 999 has no row at all.
    void playerWithoutGamesOrBiography()
    {
        QVERIFY(w->start());
        FloatingPanel* lane = openProfile(403);
        QVERIFY(lane);
        QCOMPARE(model(lane, "ProfileGameLog")->rowCount(), 0);
        QCOMPARE(model(lane, "ProfileSeasons")->rowCount(), 0);
        QCOMPARE(model(lane, "ProfileLastGames")->rowCount(), 0);
        QCOMPARE(label(lane, "ProfileTeam"), QString("Team : Utah"));

        FloatingPanel* nobody = openProfile(999, 1);
        QVERIFY(nobody);
        // With no player row, every field is left empty around its fixed text, and the logo's team
        // key is -1.
        QCOMPARE(label(nobody, "ProfilePlayer"), QString("Player : "));
        QCOMPARE(label(nobody, "ProfileWeight"), QString("Width  : kg"));
        QCOMPARE(nobody->findChild<LogoPanel*>("ProfileLogo")->teamKey(), -1);
        QCOMPARE(w->window().details().titleButton(1)->text(), QString("[] "));
        // A missing player writes no notifier line.
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void doubleClickOnTheLogOpensTheBoxScore()
    {
        QVERIFY(w->start());
        FloatingPanel* p = openProfile(101);
        QVERIFY(p);
        auto* log = p->findChild<QTableView*>("ProfileGameLog");
        // Row 1 of the log is the away game at Utah on 08.01.2008.
        log->setCurrentIndex(log->model()->index(1, 0));
        // The double click opens the box score of that row's game in the next free slot, 1.
        DetailOpeners::DBGridEh20DblClick(w->shell(), log);
        DetailWindows& d = w->window().details();
        QCOMPARE(d.kindOf(1), DetailWindows::kBoxScore);
        QCOMPARE(d.titleButton(1)->text(), QString("[08.01.2008] Utah-Boston"));
        // a grid without a Gkey field opens nothing
        DetailOpeners::DBGridEh20DblClick(w->shell(), p->findChild<QTableView*>("ProfileSeasons"));
        QCOMPARE(d.openCount(), 2);
    }

    void photoFromTheServer()
    {
        TinyHttpServer server;
        QVERIFY(server.start());
        // The frame asks for the base followed by nba/players/2005/<player id>.jpg.
        server.setAnswer("/photos/nba/players/2005/101.jpg", {200, "image/jpeg", TinyHttpServer::picture(60, 66, Qt::red)});
        // A 200 answer whose body is an HTML page is not a picture and must end in " no FOTO".
        server.setAnswer("/photos/nba/players/2005/102.jpg",
                         {200, "text/html", "<html><head><title>Player</title></head><body>none</body></html>"});
        usePhotoBase(server.base() + "photos/");
        QVERIFY(w->start());

        auto* withPhoto = openProfile(101)->findChild<PhotoFrame*>("ProfilePhoto");
        QCOMPARE(settle(withPhoto), 1);
        QVERIFY(withPhoto->showsPicture());
        // (30, 33) is the middle of the 60x66 picture.
        QCOMPARE(QColor(withPhoto->grab().toImage().pixel(30, 33)), QColor(Qt::red));

        auto* errorPage = openProfile(102, 1)->findChild<PhotoFrame*>("ProfilePhoto");
        QCOMPARE(settle(errorPage), 0);
        QVERIFY(!errorPage->showsPicture());
        QCOMPARE(errorPage->caption(), QString(" no FOTO"));

        auto* missing = openProfile(103, 2)->findChild<PhotoFrame*>("ProfilePhoto");  // 404
        QCOMPARE(settle(missing), 0);
        QVERIFY(!missing->showsPicture());
        // One request per profile: each outcome is settled from a single request.
        QCOMPARE(server.requestCount(), 3);
    }

    void noPhotoServerLeavesNoFoto()
    {
        // A port that was just free: nobody listens there.
        QString base;
        {
            // The server is destroyed at the end of this block, so its port has no listener when
            // the photo is requested.
            TinyHttpServer closed;
            QVERIFY(closed.start());
            base = closed.base();
        }
        usePhotoBase(base + "photos/");
        QVERIFY(w->start());
        auto* photo = openProfile(101)->findChild<PhotoFrame*>("ProfilePhoto");
        QCOMPARE(settle(photo), 0);
        QVERIFY(!photo->showsPicture());
        QCOMPARE(photo->caption(), QString(" no FOTO"));
    }

    void noAnswerInTimeLeavesNoFoto()
    {
        TinyHttpServer silent;
        QVERIFY(silent.start());
        // A silent server accepts the request but never answers, so only the 200 ms timeout can
        // settle the frame.
        silent.setSilent(true);
        usePhotoBase(silent.base());
        // 200 ms keeps the wait well inside settle's 5000 ms limit.
        ProfileWindow::setPhotoTimeout(200);
        QVERIFY(w->start());
        auto* photo = openProfile(101)->findChild<PhotoFrame*>("ProfilePhoto");
        QCOMPARE(settle(photo), 0);
        QVERIFY(!photo->showsPicture());
        QCOMPARE(silent.requestCount(), 1);
    }

    void closingBeforeThePhotoArrivesIsSafe()
    {
        TinyHttpServer server;
        QVERIFY(server.start());
        server.setSilent(true);
        server.setAnswer("/photos/nba/players/2005/102.jpg", {200, "image/png", TinyHttpServer::picture(60, 66, Qt::red)});
        usePhotoBase(server.base() + "photos/");
        QVERIFY(w->start());
        // The silent server keeps the photo request of player 101 open while the window is closed.
        QVERIFY(openProfile(101));
        QTRY_COMPARE(server.requestCount(), 1);
        w->window().details().bsMnPanClose(0);
        QApplication::processEvents();
        // Runs the queued deferred deletes now, so the closed panel is destroyed before the next
        // profile opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->window().details().openCount(), 0);

        // The next profile takes the freed slot and shows its own player and photo.
        server.setSilent(false);
        // Reusing slot 0 means the new window must show its own player, not anything left over
        // from the closed one.
        FloatingPanel* next = openProfile(102);
        QVERIFY(next);
        QCOMPARE(label(next, "ProfilePlayer"), QString("Player : Brian Blake"));
        QCOMPARE(w->window().details().titleButton(0)->text(), QString("[Boston] Brian Blake"));
        auto* photo = next->findChild<PhotoFrame*>("ProfilePhoto");
        // The second request gets 102's picture; settle returns 1, so the new frame shows it.
        QCOMPARE(settle(photo), 1);
        QCOMPARE(QColor(photo->grab().toImage().pixel(30, 33)), QColor(Qt::red));
        QCOMPARE(server.requestCount(), 2);
    }
};

QTEST_MAIN(ProfileWindowTest)
#include "tst_profile_window.moc"
