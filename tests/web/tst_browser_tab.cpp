// The browser tab on the hand-made league with pages served on 127.0.0.1: the tabs' places and
// colours as pages open and close, the captions, the team pages and the ninth page.
#include "program/MainWindow.h"
#include "grid/ResultSetModel.h"
#include "support/GridReading.h"
#include "support/StartedWindow.h"
#include "support/TinyHttpServer.h"
#include "web/BrowserSlots.h"
#include "web/BrowserTab.h"
#include "web/WebEngineSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QWebEngineView>
#include <QtTest>

using namespace zorvex;
using zorvex::testviews::StartedWindow;
using zorvex::testviews::TinyHttpServer;

class BrowserTabTest : public QObject {
    Q_OBJECT

private:
    // w is rebuilt in init and destroyed in cleanup, so each test starts with a fresh window and
    // every slot free.
    std::unique_ptr<StartedWindow> w;
    // The server is started once in initTestCase, so its answers serve every window the tests
    // build.
    TinyHttpServer server;
    // tab belongs to the current window and is looked up again in init after each new window is
    // built.
    BrowserTab* tab = nullptr;

    // The title goes into both title and h1, so loadedTitle can check which page a view holds
    // through view->title().
    static QByteArray page(const QString& title)
    {
        return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1></body></html>").arg(title).toUtf8();
    }
    // A tab's place is its panel's x. Free slots sit at -500.
    int left(int slot) const { return tab->tabPanel(slot)->x(); }
    // The shown tab is painted 232,233,238 and the other open tabs 248,248,248.
    QColor colour(int slot) const { return tab->tabPanel(slot)->palette().color(QPalette::Window); }
    QString caption(int slot, int line) const
    {
        const QList<QLabel*> labels = tab->tabPanel(slot)->findChildren<QLabel*>();
        // Label 0 is the section name and label 1 the bracketed address caption. A missing label
        // gives an empty string.
        return labels.value(line) ? labels.value(line)->text() : QString();
    }
    void click(const char* name) const { w->window().findChild<QPushButton*>(name)->click(); }
    // Waits until the page of the slot has loaded; its title then.
    QString loadedTitle(int slot) const
    {
        QWebEngineView* view = tab->page(slot);
        if (!view) return QStringLiteral("(no page)");
        // This polls the tab's load percent for up to 30 seconds, then reads the title.
        QTest::qWaitFor([this, slot] { return tab->loadPercent(slot) == 100; }, 30000);
        return view->title();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.start());
        // Paths map to fixed pages. The ten /p0 to /p9 pages feed the tests that open many tabs.
        server.setAnswer("/news", {200, "text/html", page("News front page")});
        server.setAnswer("/Injury/Report", {200, "text/html", page("Injury report")});
        server.setAnswer("/nba/clubhouse?team=bos", {200, "text/html", page("Boston clubhouse")});
        for (int i = 0; i < 10; ++i) server.setAnswer(QString("/p%1").arg(i), {200, "text/html", page(QString("Page %1").arg(i))});
    }

    void init()
    {
        w = std::make_unique<StartedWindow>();
        const QString base = server.base();
        // The settings rows are written before start, so the portal, injury and srv entries
        // already point at the local server. srv's A4 is the base used for team pages.
        w->execute("UPDATE settings SET A1 = '" + base + "news', Sel = 1 WHERE Name = 'portal'");
        w->execute("UPDATE settings SET A1 = '" + base + "Injury/Report', Sel = 1 WHERE Name = 'injury'");
        w->execute("UPDATE settings SET A4 = '" + base + "' WHERE Name = 'srv'");
        QVERIFY(w->start());
        tab = w->window().findChild<BrowserTab*>("TabSheet6");
        QVERIFY(tab);
        // The browser tab, found as TabSheet6, is brought up before any test clicks in it.
        w->window().showTab(5);
    }
    void cleanup() { w.reset(); }

    void slotsAreMadeFreeAtStart()
    {
        for (int slot = 0; slot < BrowserSlots::kCount; ++slot) {
            QFrame* panel = tab->tabPanel(slot);
            QCOMPARE(panel->objectName(), QString("brMPan%1").arg(slot));
            // A free slot's panel waits off screen at x -500. Its close button sits at 81,2, right
            // of the area a tab click uses.
            QCOMPARE(panel->geometry(), QRect(-500, 3, 100, 50));
            auto* close = panel->findChild<QPushButton*>(QString("brMBut%1").arg(slot));
            QCOMPARE(close->geometry(), QRect(81, 2, 16, 16));
            QCOMPARE(close->text(), QString("X"));
            QVERIFY(!tab->page(slot));
        }
        QCOMPARE(w->window().findChild<QComboBox*>("por_com")->currentText(), server.base() + "news");
        QCOMPARE(w->window().findChild<QPushButton*>("sButton14")->text(), QString("Close [all]"));
        QVERIFY(w->window().findChild<QPushButton*>("liveG"));
        // "Close [all]" with nothing open does nothing.
        click("sButton14");
        for (int slot = 0; slot < BrowserSlots::kCount; ++slot) QCOMPARE(left(slot), -500);
        QCOMPARE(tab->shownSlot(), -1);
    }

    void firstAndSecondPagesArePackedAndShown()
    {
        click("porG");
        QCOMPARE(left(0), 3);
        QCOMPARE(tab->shownSlot(), 0);
        QCOMPARE(colour(0), QColor(232, 233, 238));
        QCOMPARE(tab->page(0)->x(), 3);
        // The page sits at x 3 and is 826-6 by 618-6, that is 820 by 612.
        QCOMPARE(tab->page(0)->size(), QSize(826 - 6, 618 - 6));
        QCOMPARE(caption(0, 0), QString("Портал :"));
        QCOMPARE(caption(0, 1), QString("[]"));  // the address has no capitals
        QCOMPARE(loadedTitle(0), QString("News front page"));
        QTRY_VERIFY(!w->window().findChild<QProgressBar*>("brProgress")->isVisible());

        click("injG");
        QCOMPARE(left(1), 105);
        QCOMPARE(tab->shownSlot(), 1);
        QCOMPARE(colour(1), QColor(232, 233, 238));
        QCOMPARE(colour(0), QColor(248, 248, 248));
        // A hidden page is moved to x -1000 rather than deleted, so switching back keeps it
        // loaded.
        QCOMPARE(tab->page(0)->x(), -1000);
        QCOMPARE(tab->page(1)->x(), 3);
        QCOMPARE(caption(1, 0), QString("Травмы :"));
        QCOMPARE(caption(1, 1), QString("[IR]"));
        QCOMPARE(loadedTitle(1), QString("Injury report"));

        // A click on a tab shows its page.
        QTest::mouseClick(tab->tabPanel(0), Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(tab->shownSlot(), 0);
        QCOMPARE(tab->page(0)->x(), 3);
        QCOMPARE(tab->page(1)->x(), -1000);
    }

    void closingMovesTheTabsOnTheRightAndShowsTheHighestSlot()
    {
        // brMainGo is called directly with a section caption and an address, filling slots 0, 1
        // and 2.
        for (int i = 0; i < 3; ++i) tab->brMainGo("Портал :", server.base() + QString("p%1").arg(i));
        tab->brShow(0);
        // Slot 0 is shown, yet closing slot 1 moves slot 2's tab from 207 to 105 and shows slot 2,
        // the highest open slot.
        tab->tabPanel(1)->findChild<QPushButton*>("brMBut1")->click();
        QCOMPARE(left(0), 3);
        QCOMPARE(left(1), -500);
        QCOMPARE(left(2), 105);
        QVERIFY(!tab->page(1));
        QCOMPARE(tab->shownSlot(), 2);
        QCOMPARE(tab->page(2)->x(), 3);
        QCOMPARE(tab->page(0)->x(), -1000);
        QCOMPARE(loadedTitle(2), QString("Page 2"));

        tab->brClose(2);
        tab->brClose(0);
        for (int slot = 0; slot < BrowserSlots::kCount; ++slot) QCOMPARE(left(slot), -500);
        // Closing deletes the views, so none is left under forBRWeb.
        QVERIFY(w->window().findChild<QFrame*>("forBRWeb")->findChildren<QWebEngineView*>().isEmpty());
        QCOMPARE(tab->shownSlot(), -1);
    }

    void theLiveGameNamesTheHomeAndAwayTeamsOfTheCalendarsCurrentRow()
    {
        // Columns 2 and 3 of the calendar grid hold the home and away teams. The DBText2 and
        // DBText3 labels must follow them.
        auto* calendar = w->control<QTableView>("DBGridEh21");
        ResultSetModel* model = testviews::gridModel(&w->window(), "DBGridEh21");
        QVERIFY(model && model->rowCount() > 2);
        auto shown = [this] {
            return testviews::labelText(&w->window(), "DBText2") + " - " + testviews::labelText(&w->window(), "DBText3");
        };
        auto game = [&](int row) {
            return testviews::shownText(model, row, 2).trimmed() + " - " + testviews::shownText(model, row, 3).trimmed();
        };
        // After the start-up the calendar stands on the working date.
        QVERIFY(calendar->currentIndex().isValid());
        QCOMPARE(shown(), game(calendar->currentIndex().row()));
        // Any move of the current row, by a click on the away team too, names home first.
        for (int row : {0, 2}) {
            // The index is set on column 3, the away team, yet the labels still name home first.
            calendar->setCurrentIndex(model->index(row, 3));
            QCOMPARE(shown(), game(row));
        }
    }

    void teamPagesUseTheServiceBaseAndTheTeamCode()
    {
        auto* teams = w->window().findChild<QComboBox*>("s1_com");
        // The team page address is the srv base plus nba/clubhouse?team= and the team code, here
        // bos for Boston.
        teams->setCurrentText("Boston");
        click("tmsG");
        QCOMPARE(loadedTitle(0), QString("Boston clubhouse"));
        QCOMPARE(tab->page(0)->url().toString(), server.base() + "nba/clubhouse?team=bos");
        QCOMPARE(caption(0, 0), QString("Команды :"));
        QCOMPARE(caption(0, 1), QString("[BOSTON]"));
        // An empty notifier shows that opening the team page reported nothing.
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void aNinthPageTakesThePlaceOfTheOldest()
    {
        for (int i = 0; i < 8; ++i) tab->brMainGo("Портал :", server.base() + QString("p%1").arg(i));
        // Eight pages fill every slot; slot 7 stands at 3+7*102 = 717.
        QCOMPARE(left(7), 717);
        // A QPointer becomes null when its view is destroyed, so the check below proves the oldest
        // view was deleted, not reused.
        QPointer<QWebEngineView> oldest = tab->page(0);
        tab->brMainGo("Портал :", server.base() + "p8");
        QVERIFY(!oldest);
        // The ninth page reuses slot 0 but takes the rightmost place, 717, while slot 1 moves up
        // to 3.
        QCOMPARE(left(0), 717);
        QCOMPARE(left(1), 3);
        QCOMPARE(tab->shownSlot(), 0);
        QCOMPARE(w->window().findChild<QFrame*>("forBRWeb")->findChildren<QWebEngineView*>().size(), 8);
        QCOMPARE(loadedTitle(0), QString("Page 8"));
        // Close [all] frees all eight slots and deletes every view.
        click("sButton14");
        for (int slot = 0; slot < BrowserSlots::kCount; ++slot) QCOMPARE(left(slot), -500);
        QVERIFY(w->window().findChild<QFrame*>("forBRWeb")->findChildren<QWebEngineView*>().isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Web engine setup runs before the QApplication is built. qExec then runs the private slots in
    // order, with init and cleanup around each.
    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    BrowserTabTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_tab.moc"
