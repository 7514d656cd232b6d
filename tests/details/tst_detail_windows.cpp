// The detail window manager on the started window: slots, manager rows, hide and restore,
// collapse and expand, close and close all, the parking places, dragging, the 21st window.
#include "app/Shell.h"
#include "grid/GridPresenter.h"
#include "details/DetailWindows.h"
#include "details/FloatingPanel.h"
#include "support/StartedWindow.h"

#include <QPushButton>
#include <QtTest>
#include <set>

using namespace zorvex;
using zorvex::testviews::StartedWindow;

// Each test gets a freshly started main window from init and loses it in cleanup, so no detail
// window, slot or manager state carries over from one test to the next.
class DetailWindowsTest : public QObject {
    Q_OBJECT

private:
    // Owns the started window; resetting it in cleanup tears down the manager and every detail
    // panel with it.
    std::unique_ptr<StartedWindow> w;
    // Borrowed from the window that w owns: it is valid only between init and cleanup, and stays
    // null if start fails.
    DetailWindows* d = nullptr;

    FloatingPanel* manager() const { return d->manager(); }
    // Searches the whole main window, so it also finds the manager's rows (x1x, x2x, x3x plus the
    // slot), because the manager is a child of the main window.
    QPushButton* button(const QString& name) const { return w->window().findChild<QPushButton*>(name); }
    // Looks inside the detail panel of one slot, so the slot must hold an open window or
    // d->window(slot) is null.
    QPushButton* windowButton(int slot, const char* prefix) const
    {
        return d->window(slot)->findChild<QPushButton*>(QString(prefix) + QString::number(slot));
    }
    // Returns the slot from pbsCreate, or -2 when runCommand reports failure, so a refused command
    // stays apart from pbsCreate's own -1.
    int open(int kind, qint64 key)
    {
        int slot = -1;
        const bool ok = w->shell().runCommand([&] { slot = d->pbsCreate(kind, key); });
        return ok ? slot : -2;
    }

private slots:
    // If start fails, QVERIFY returns from init before d is set, and the test that follows meets a
    // null d.
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
        d = &w->window().details();
    }

    void cleanup() { w.reset(); }

    // Parked means sitting at 760,696 with only the 19-pixel header; all rows exist for every slot
    // but have zero size.
    void managerRestsParkedWithTwentyEmptyRows()
    {
        QCOMPARE(manager()->objectName(), QString("bsMnPanMain"));
        QCOMPARE(manager()->parentWidget(), &w->window());
        QCOMPARE(manager()->geometry(), QRect(760, 696, 257, 19));
        QCOMPARE(manager()->savedHeightText(), QString("h19"));
        QCOMPARE(button("sButton25")->geometry(), QRect(3, 2, 16, 14));
        QCOMPARE(button("sButton20")->text(), QString("-"));
        // Each of the kSlotCount slots has its title, X and hide buttons created in advance, which
        // later tests rely on when they look rows up by name.
        for (int slot = 0; slot < DetailWindows::kSlotCount; ++slot)
            for (const char* prefix : {"x1x", "x2x", "x3x"}) {
                QPushButton* b = manager()->findChild<QPushButton*>(prefix + QString::number(slot));
                QVERIFY(b);
                QCOMPARE(b->size(), QSize(0, 0));
            }
        QCOMPARE(d->openCount(), 0);
    }

    void oneWindowMovesTheManagerNextToIt()
    {
        QCOMPARE(open(DetailWindows::kProfile, 101), 0);
        FloatingPanel* win = d->window(0);
        QCOMPARE(win->parentWidget(), &w->window());
        QCOMPARE(win->geometry(), QRect(192, 35, 826, 296));
        QCOMPARE(win->savedHeight(), 296);
        // Hide and Close sit at fixed offsets from the panel's right edge: 826 - 75 = 751 and 826
        // - 40 = 786.
        QCOMPARE(windowButton(0, "x4x")->geometry(), QRect(826 - 75, 10, 30, 15));
        QCOMPARE(windowButton(0, "x4x")->text(), QString("Hide"));
        QCOMPARE(windowButton(0, "x5x")->geometry(), QRect(826 - 40, 10, 30, 15));
        QCOMPARE(windowButton(0, "x5x")->text(), QString("Close"));

        // With one row the manager grows from 19 to 19 + 22 = 41 and moves from its parking place
        // to 256,18.
        QCOMPARE(manager()->geometry(), QRect(256, 18, 257, 41));
        QCOMPARE(manager()->savedHeightText(), QString("h41"));
        QCOMPARE(button("x1x0")->geometry(), QRect(39, 18, 214, 20));
        QCOMPARE(button("x1x0")->text(), QString("[Boston] Adam Archer"));
        QVERIFY(button("x1x0")->font().bold());
        QCOMPARE(button("x2x0")->geometry(), QRect(3, 19, 16, 18));
        QCOMPARE(button("x2x0")->text(), QString("X"));
        QCOMPARE(button("x3x0")->geometry(), QRect(21, 19, 16, 18));
        QCOMPARE(button("x3x0")->text(), QString("-"));
        // the manager lies above the window
        const QObjectList& order = w->window().children();
        // A later index among the main window's children means stacked above, so the manager's
        // rows are never covered by the panel.
        QVERIFY(order.indexOf(manager()) > order.indexOf(win));
    }

    void closingTheSecondOfThreeMovesTheThirdRowUp()
    {
        QCOMPARE(open(DetailWindows::kProfile, 101), 0);
        QCOMPARE(open(DetailWindows::kBoxScore, 3), 1);
        QCOMPARE(open(DetailWindows::kProfile, 301), 2);
        // Manager height is 19 for the header plus 22 per open window: 19 + 3 * 22 = 85.
        QCOMPARE(manager()->height(), 19 + 3 * 22);
        // Rows stack at 18 + 22 * position: 18, 40, 62.
        QCOMPARE(button("x1x1")->y(), 40);
        QCOMPARE(button("x1x2")->y(), 62);
        // Title strips 51 and 71 exist while the box score in slot 1 is open; the checks after the
        // close show they go with that window, while strip 52 stays.
        QVERIFY(w->shell().grids().titleStrip(51));
        QVERIFY(w->shell().grids().titleStrip(71));

        // Clicking the row's X closes slot 1 directly; the manager shrinks and slot 2's row closes
        // the gap.
        button("x2x1")->click();
        QCOMPARE(manager()->height(), 19 + 2 * 22);
        QCOMPARE(manager()->savedHeightText(), QString("h63"));
        // Slot 2 moves from position 2 to position 1: title at 40, and its X and hide buttons at
        // 41, one pixel below the title's top.
        QCOMPARE(button("x1x2")->y(), 40);
        QCOMPARE(button("x2x2")->y(), 41);
        QCOMPARE(button("x3x2")->y(), 41);
        QCOMPARE(button("x1x0")->y(), 18);
        // A freed slot's row is shrunk to zero size and moved to the origin rather than deleted,
        // so the slot can be reused.
        QCOMPARE(button("x1x1")->height(), 0);
        QCOMPARE(button("x1x1")->y(), 0);
        QVERIFY(!d->window(1));
        QVERIFY(!d->inUse(1));
        QVERIFY(!w->shell().grids().titleStrip(51));
        QVERIFY(!w->shell().grids().titleStrip(71));
        QVERIFY(w->shell().grids().titleStrip(52));

        // The next window takes the freed slot, its row at the bottom.
        QCOMPARE(open(DetailWindows::kBoxScore, 5), 1);
        // The reused slot 1 gets position 2 (y 62), not its old position 1: rows follow the order
        // of opening, not slot numbers.
        QCOMPARE(button("x1x1")->y(), 62);
        QCOMPARE(button("x1x1")->text(), QString("[07.01.2008] O'Brien City-Denver"));
        QCOMPARE(manager()->height(), 19 + 3 * 22);
        // The manager is already shown, so adding a row only grows it and never moves it.
        QCOMPARE(manager()->pos(), QPoint(256, 18));
    }

    // sButton20 toggles collapse: "-" means expanded, "H" collapsed.
    void collapseHidesEveryWindowAndExpandRestoresNone()
    {
        open(DetailWindows::kProfile, 101);
        open(DetailWindows::kBoxScore, 3);
        // Collapsing shrinks the manager to its header but keeps the expanded height in
        // savedHeightText (h63 = 19 + 2 * 22), and hides each window.
        button("sButton20")->click();
        QCOMPARE(button("sButton20")->text(), QString("H"));
        QCOMPARE(manager()->height(), 19);
        QCOMPARE(manager()->savedHeightText(), QString("h63"));
        for (int slot : {0, 1}) {
            QCOMPARE(d->window(slot)->height(), 0);
            QCOMPARE(button("x3x" + QString::number(slot))->text(), QString("H"));
        }
        // Expanding restores the manager from its saved 63 but leaves each window at height 0
        // until its own row brings it back.
        button("sButton20")->click();
        QCOMPARE(button("sButton20")->text(), QString("-"));
        QCOMPARE(manager()->height(), 63);
        QCOMPARE(d->window(0)->height(), 0);
        QCOMPARE(d->window(1)->height(), 0);
        // each comes back by its own title button or "H" button
        button("x1x0")->click();
        QCOMPARE(d->window(0)->height(), 296);
        QCOMPARE(button("x3x0")->text(), QString("-"));
        button("x3x1")->click();
        QCOMPARE(d->window(1)->height(), 297);  // the box score of game 3: 3 and 2 player rows
        QCOMPARE(button("x3x1")->text(), QString("-"));
    }

    // Opening a window while collapsed first expands the manager, then adds the new row.
    void openingWhileCollapsedExpandsFirst()
    {
        open(DetailWindows::kProfile, 101);
        button("sButton20")->click();
        QCOMPARE(open(DetailWindows::kProfile, 102), 1);
        QCOMPARE(button("sButton20")->text(), QString("-"));
        QCOMPARE(manager()->height(), 19 + 2 * 22);
        // Window 0 was hidden by the collapse and is not restored by the expand; only the new
        // window 1 shows at its full 296.
        QCOMPARE(d->window(0)->height(), 0);  // hidden before: stays hidden
        QCOMPARE(button("x3x0")->text(), QString("H"));
        QCOMPARE(d->window(1)->height(), 296);
        QCOMPARE(button("x1x1")->y(), 40);
    }

    // Closing the only window with its own Close button parks the manager back at 760,696 with
    // height 19.
    void closingTheLastWindowParksTheManager()
    {
        open(DetailWindows::kProfile, 101);
        windowButton(0, "x5x")->click();
        QCOMPARE(d->openCount(), 0);
        QCOMPARE(manager()->geometry(), QRect(760, 696, 257, 19));
        QCOMPARE(manager()->savedHeightText(), QString("h19"));
        QCOMPARE(button("x1x0")->height(), 0);
        // the panel goes away once the events are processed
        QPointer<QWidget> gone = w->window().findChild<FloatingPanel*>("DetailWindow0");
        // The QPointer is null because the panel no longer exists under that name by the time it
        // is looked up.
        QVERIFY(!gone);
    }

    // After the collapse, closing window 1 from its own panel leaves one row (41 = 19 + 22) and
    // the toggle back at "-".
    void closingWithItsOwnButtonWhileCollapsedLeavesTheManagerExpanded()
    {
        open(DetailWindows::kProfile, 101);
        open(DetailWindows::kProfile, 201);
        button("sButton20")->click();
        windowButton(1, "x5x")->click();
        QCOMPARE(button("sButton20")->text(), QString("-"));
        QCOMPARE(manager()->height(), 41);
        QCOMPARE(d->openCount(), 1);
    }

    // The box score's 297 is both its shown height and its saved height; hiding drops only the
    // height to 0.
    void aRestoredWindowHasItsHeightFromBeforeHiding()
    {
        open(DetailWindows::kBoxScore, 3);
        FloatingPanel* win = d->window(0);
        QCOMPARE(win->height(), 297);  // 3 and 2 player rows
        QCOMPARE(win->savedHeight(), 297);
        windowButton(0, "x4x")->click();
        QCOMPARE(win->height(), 0);
        QCOMPARE(button("x3x0")->text(), QString("H"));
        QCOMPARE(win->pos(), QPoint(511, 27));  // keeps its place
        // The row's hide button toggles: after a hide, clicking it restores the saved 297.
        button("x3x0")->click();
        QCOMPARE(win->height(), 297);
        QCOMPARE(button("x3x0")->text(), QString("-"));
    }

    void closeAllClosesEveryWindowAndParks()
    {
        // Opening the same player four times takes four slots (0 to 3); duplicates are not merged
        // into one window.
        for (int i = 0; i < 4; ++i) open(DetailWindows::kProfile, 101);
        button("sButton20")->click();
        // Close all works while collapsed too, and resets the collapse toggle to "-".
        button("sButton25")->click();
        QCOMPARE(d->openCount(), 0);
        QCOMPARE(button("sButton20")->text(), QString("-"));
        QCOMPARE(manager()->geometry(), QRect(760, 696, 257, 19));
        for (int slot = 0; slot < 4; ++slot) QCOMPARE(button("x1x" + QString::number(slot))->height(), 0);
    }

    // Fills all 20 slots with box scores of keys 3 to 8 (3 + i % 6), each landing in slot i.
    void theTwentyFirstWindowClosesTheOldest()
    {
        for (int i = 0; i < DetailWindows::kSlotCount; ++i) QCOMPARE(open(DetailWindows::kBoxScore, 3 + i % 6), i);
        // slot 0 reopened: slot 1 is now the oldest
        button("x2x0")->click();
        QCOMPARE(open(DetailWindows::kProfile, 301), 0);
        QCOMPARE(open(DetailWindows::kProfile, 101), 1);
        QCOMPARE(d->openCount(), 20);
        QCOMPARE(d->kindOf(1), DetailWindows::kProfile);
        QCOMPARE(button("x1x1")->text(), QString("[Boston] Adam Archer"));
        // 19 + 20 * 22 = 459.
        QCOMPARE(manager()->height(), 19 + 20 * 22);
        // every window has its own row, one below the other
        std::set<int> tops;
        for (int slot = 0; slot < DetailWindows::kSlotCount; ++slot) {
            QCOMPARE(button("x1x" + QString::number(slot))->height(), 20);
            tops.insert(button("x1x" + QString::number(slot))->y());
        }
        QCOMPARE(int(tops.size()), 20);
        // Twenty distinct rows from 18 to 18 + 19 * 22 = 436, with no gap left by the evicted
        // window.
        QCOMPARE(*tops.begin(), 18);
        QCOMPARE(*tops.rbegin(), 18 + 19 * 22);
        QCOMPARE(button("x1x1")->y(), 18 + 19 * 22);  // the newest row at the bottom
        int panels = 0;
        // Counting panels named DetailWindow* shows the evicted window's panel is no longer among
        // the main window's children; only the 20 open ones remain.
        for (auto* p : w->window().findChildren<FloatingPanel*>())
            if (p->objectName().startsWith("DetailWindow")) ++panels;
        QCOMPARE(panels, 20);
    }

    void windowsAndManagerAreDraggedByTheirBody()
    {
        open(DetailWindows::kProfile, 101);
        FloatingPanel* win = d->window(0);
        const QPoint start = win->pos();
        const QPoint grip(200, 50);  // on the panel itself, left of the biography block
        QTest::mousePress(win, Qt::LeftButton, {}, grip);
        // The move is a hand-built QMouseEvent so it carries the held left button, which
        // QTest::mouseMove does not pass on.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)), win->mapToGlobal(QPointF(grip + QPoint(30, 20))),
                         Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(win, &move);
        QTest::mouseRelease(win, Qt::LeftButton, {}, grip + QPoint(30, 20));
        QCOMPARE(win->pos(), start + QPoint(30, 20));

        const QPoint managerStart = manager()->pos();
        QTest::mousePress(manager(), Qt::LeftButton, {}, QPoint(240, 8));
        // The press at 240,8 lands in the manager's header; moving by -100,300 must move the
        // manager by exactly that offset.
        QMouseEvent move2(QEvent::MouseMove, QPointF(240, 8) + QPointF(-100, 300),
                          manager()->mapToGlobal(QPointF(140, 308)), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(manager(), &move2);
        QTest::mouseRelease(manager(), Qt::LeftButton, {}, QPoint(140, 308));
        QCOMPARE(manager()->pos(), managerStart + QPoint(-100, 300));
        // a press brings the window to the front
        QTest::mousePress(win, Qt::LeftButton, {}, grip);
        QTest::mouseRelease(win, Qt::LeftButton, {}, grip);
        // The last child is drawn on top, so the press on the panel raised it above the manager.
        QCOMPARE(w->window().children().last(), win);
    }

    void listingFollowsTheManagerRows()
    {
        open(DetailWindows::kProfile, 101);
        open(DetailWindows::kBoxScore, 3);
        open(DetailWindows::kProfile, 201);
        button("x2x0")->click();
        open(DetailWindows::kProfile, 402);  // slot 0 again, its row at the bottom
        // Hides window 1 through its row's hide button; listing reports it as hidden with height 0
        // but its place kept.
        button("x3x1")->click();
        // Entries follow the rows' order (1, 2, 0), not slot order, and the manager entry shows 85
        // = 19 + 3 * 22.
        QCOMPARE(d->listing(), QStringList({
                                   "1 boxscore 3 \"[05.01.2008] Boston-O'Brien City\" hidden 511,27 507x0",
                                   "2 profile 201 \"[O'Brien City] Dan O'Dell\" shown 192,35 826x296",
                                   "0 profile 402 \"[Utah] Jack Jones\" shown 192,35 826x296",
                                   "manager 256,18 257x85 expanded",
                               }));
        button("sButton20")->click();
        QCOMPARE(d->listing().last(), QString("manager 256,18 257x19 collapsed"));
    }

    void unknownKindOpensNothing()
    {
        // Kind 3 matches neither kProfile nor kBoxScore: runCommand succeeds, but pbsCreate
        // returns -1 and no slot is used.
        QCOMPARE(open(3, 1), -1);
        QCOMPARE(d->openCount(), 0);
    }
};

QTEST_MAIN(DetailWindowsTest)
#include "tst_detail_windows.moc"
