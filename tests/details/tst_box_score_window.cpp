// The box score window: header, quarters, both teams' players with starters in bold, totals
// and percentages, the sizes that follow the row counts, a game of an earlier season, a key
// without a game, and the double click that opens a player's profile.
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/GridPresenter.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"
#include "app/DetailOpeners.h"
#include "details/DetailWindows.h"
#include "details/FloatingPanel.h"
#include "support/GridReading.h"
#include "support/StartedWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using zorvex::testviews::StartedWindow;

// init starts a fresh StartedWindow for each test and cleanup drops it, so every test begins with
// all detail slots free and the first box score lands in slot 0.
class BoxScoreWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWindow> w;

    // Returns the panel only when it opened in the expected slot. A failure (-1) or any other slot
    // gives null, so the caller's QVERIFY(p) fails.
    FloatingPanel* openBoxScore(qint64 key, int expectedSlot = 0)
    {
        const int slot = w->openDetailWindow(DetailWindows::kBoxScore, key);
        return slot >= 0 && slot == expectedSlot ? w->window().details().window(slot) : nullptr;
    }
    static QTableView* grid(QWidget* p, const char* name) { return p->findChild<QTableView*>(name); }
    // Grids and labels are looked up by object name. A wrong name gives a null pointer rather than
    // some other widget.
    static ResultSetModel* model(QWidget* p, const char* name) { return testviews::gridModel(p, name); }
    static QString text(ResultSetModel* m, int row, int column) { return testviews::shownText(m, row, column); }
    static QStringList column(ResultSetModel* m, int c) { return testviews::shownColumn(m, c); }
    static QString label(QWidget* p, const char* name) { return testviews::labelText(p, name); }

private slots:
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
    }
    void cleanup() { w.reset(); }

    void headerAndQuarters()
    {
        // Game key 5 is the overtime game between O'Brien City and Denver.
        FloatingPanel* p = openBoxScore(5);
        QVERIFY(p);
        QCOMPARE(label(p, "BoxScoreDate"), QString("[07.01.2008]"));
        QCOMPARE(p->findChild<QLabel*>("BoxScoreDate")->pos(), QPoint(30, 23));
        QCOMPARE(p->findChild<QLabel*>("BoxScoreDate")->font().pixelSize(), 15);
        // The title button repeats the date label, followed by "home-away".
        QCOMPARE(w->window().details().titleButton(0)->text(), QString("[07.01.2008] O'Brien City-Denver"));
        QTableView* q = grid(p, "BoxScoreQuarters");
        QCOMPARE(q->geometry(), QRect(123, 10, 288, 44));
        ResultSetModel* quarters = model(p, "BoxScoreQuarters");
        QCOMPARE(column(quarters, 0), QStringList({"O'Brien City", "Denver"}));
        // Column 5 holds the overtime points and column 6 the final scores.
        QCOMPARE(column(quarters, 5), QStringList({"10", "5"}));  // overtime
        QCOMPARE(column(quarters, 6), QStringList({"110", "105"}));
        // The last two columns have width 0, so they are loaded but not shown.
        QCOMPARE(GridView::columnWidths(q), (std::vector<int>{100, 30, 30, 30, 30, 30, 30, 0, 0}));
        // Colours are written as BGR integers and converted by fromBgrValue.
        QCOMPARE(quarters->columnColor(0), GridColors::fromBgrValue(16382199));
        QCOMPARE(quarters->columnAlignment(3), Qt::Alignment(Qt::AlignHCenter));
        QVERIFY(q->font().bold());
    }

    void playersTotalsAndPercentages()
    {
        FloatingPanel* p = openBoxScore(3);
        QVERIFY(p);
        ResultSetModel* home = model(p, "BoxScoreHomePlayers");
        ResultSetModel* away = model(p, "BoxScoreAwayPlayers");
        QCOMPARE(column(home, 0), QStringList({"A.Archer", "B.Blake", "C.Cole"}));
        QCOMPARE(column(away, 0), QStringList({"D.O'Dell", "E.Evans"}));
        // Made and attempted shots are shown with leading blanks, as " 4 - 8".
        QCOMPARE(text(home, 0, 2), QString(" 4 - 8"));
        QCOMPARE(GridView::columnWidths(grid(p, "BoxScoreHomePlayers")),
                 (std::vector<int>{99, 27, 50, 50, 50, 27, 27, 27, 27, 27, 27, 27, 0, 0}));
        QCOMPARE(GridView::columnWidths(grid(p, "BoxScoreAwayPlayers")),
                 GridView::columnWidths(grid(p, "BoxScoreHomePlayers")));
        // The rows fill the players' grids: no blank band under the last player.
        for (const char* name : {"BoxScoreHomePlayers", "BoxScoreAwayPlayers"}) {
            // lastBottom is the last row's position plus its height. A gap of more than one pixel
            // below it means the grid is taller than its rows.
            QTableView* players = grid(p, name);
            const int rows = players->model()->rowCount();
            const int lastBottom = players->rowViewportPosition(rows - 1) + players->rowHeight(rows - 1);
            QVERIFY2(players->viewport()->height() - lastBottom <= 1, name);
        }
        // starters bold, the sixth man not
        QVERIFY(home->data(home->index(0, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(home->data(home->index(1, 5), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!home->data(home->index(2, 0), Qt::FontRole).isValid());

        ResultSetModel* homeTotals = model(p, "BoxScoreHomeTotals");
        QCOMPARE(homeTotals->rowCount(), 1);
        QCOMPARE(text(homeTotals, 0, 0), QString("70"));
        QCOMPARE(text(homeTotals, 0, 1), QString(" 11 - 22"));
        QCOMPARE(text(homeTotals, 0, 10), QString("29"));
        QCOMPARE(homeTotals->columnAlignment(4), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(homeTotals->columnColor(0), GridColors::fromBgrValue(15461617));
        QCOMPARE(GridView::columnWidths(grid(p, "BoxScoreHomeTotals"))[1], 50);
        // The home line is 11 of 22, 1 of 2 and 6 of 8, the same figures the rules test traces to
        // 50.0, 50.0 and 75.0.
        QCOMPARE(label(p, "BoxScoreHomePercentages"), QString("[50.0%]   [50.0%]   [75.0%]"));
        QCOMPARE(label(p, "BoxScoreAwayPercentages"), QString("[50.0%]   [40.0%]   [85.7%]"));
        QCOMPARE(text(model(p, "BoxScoreAwayTotals"), 0, 10), QString("34"));

        // Both blocks in their described places: three home rows make a grid of 83 pixels, the
        // away players start 75 below it at 218, two rows make 64.
        QCOMPARE(grid(p, "BoxScoreHomePlayers")->geometry(), QRect(8, 60, 490, 83));
        // Each grid is 26 px plus 19 px per row, so 3 rows give 83 and 2 give 64. Home totals sit
        // one pixel into the grid's foot: 60 + 83 - 1 = 142. Home percentages are at 142 + 22 - 2
        // = 162. Away players start at 143 + 75 = 218. Away totals are at 218 - 21 = 197, and away
        // percentages at 197 - 17 = 180.
        QCOMPARE(grid(p, "BoxScoreHomeTotals")->geometry(), QRect(108, 142, 390, 22));
        QCOMPARE(p->findChild<QLabel*>("BoxScoreHomePercentages")->pos(), QPoint(151, 162));
        QCOMPARE(p->findChild<QLabel*>("BoxScoreAwayPercentages")->pos(), QPoint(151, 180));
        QCOMPARE(grid(p, "BoxScoreAwayTotals")->geometry(), QRect(108, 197, 390, 22));
        QCOMPARE(grid(p, "BoxScoreAwayPlayers")->geometry(), QRect(8, 218, 490, 64));
        // The window height is 218 + 64 + 15 = 297.
        QCOMPARE(p->geometry(), QRect(511, 27, 507, 297));
        // The saved height must equal the window height of 297.
        QCOMPARE(p->savedHeight(), 297);
        QCOMPARE(label(p, "BoxScoreHint"), QString("*Double click to get Profile!"));
        // The hint sits 16 above the window's foot: 297 - 16 = 281.
        QCOMPARE(p->findChild<QLabel*>("BoxScoreHint")->pos(), QPoint(335, 281));

        // Titles: home in slot 50, away in slot 70, not sorting.
        GridPresenter& g = w->shell().grids();
        // The home players' grid is registered at slot 50 and the away grid at slot 70, so their
        // title buttons and drag bars are found by those numbers.
        QCOMPARE(g.grid(50), grid(p, "BoxScoreHomePlayers"));
        QCOMPARE(g.grid(70), grid(p, "BoxScoreAwayPlayers"));
        QCOMPARE(g.button(50, 2)->text(), QString("FGM-A"));
        QCOMPARE(g.button(50, 2)->width(), 45);
        QVERIFY(g.dragBar(70));
        // Clicking a title button leaves the row order as it was, because these grids do not sort.
        g.button(50, 11)->click();
        QCOMPARE(column(home, 0), QStringList({"A.Archer", "B.Blake", "C.Cole"}));
    }

    void aGameOfAnEarlierSeasonReadsThatSeasonsTables()
    {
        FloatingPanel* p = openBoxScore(1);
        QVERIFY(p);
        // Game key 1 belongs to the 2007 season, so the context's player table switches to ps02
        // while this box score is open.
        QCOMPARE(w->shell().context().SeasonPlayerTable, QString("ps02"));
        QCOMPARE(column(model(p, "BoxScoreQuarters"), 6), QStringList({"100", "90"}));
        QCOMPARE(column(model(p, "BoxScoreHomePlayers"), 0), QStringList({"A.Archer"}));
        QCOMPARE(column(model(p, "BoxScoreAwayPlayers"), 0), QStringList({"F.Ford"}));
        QCOMPARE(label(p, "BoxScoreDate"), QString("[10.01.2007]"));
        // One home player gives 26 + 19 = 45 pixels.
        QCOMPARE(grid(p, "BoxScoreHomePlayers")->height(), 45);
    }

    void aKeyWithoutAGameOpensAnEmptyWindow()
    {
        // A key with no game opens a window anyway. No message is sent to the notifier, and every
        // grid stays empty.
        FloatingPanel* p = openBoxScore(999);
        QVERIFY(p);
        QVERIFY(w->notifier().lines().isEmpty());
        QCOMPARE(label(p, "BoxScoreDate"), QString("[]"));
        for (const char* name : {"BoxScoreQuarters", "BoxScoreHomePlayers", "BoxScoreAwayPlayers", "BoxScoreHomeTotals",
                                 "BoxScoreAwayTotals"})
            QCOMPARE(model(p, name)->rowCount(), 0);
        // Zero rows leave the grid at its base height of 26.
        QCOMPARE(grid(p, "BoxScoreHomePlayers")->height(), 26);
        QCOMPARE(w->window().details().titleButton(0)->text(), QString("[] -"));
    }

    void aGameNotYetPlayedShowsItsTeamsWithoutPlayers()
    {
        // Game key 9 has its teams and date but no player rows. The percentages then show 0.0,
        // because each divisor carries the added 0.001.
        FloatingPanel* p = openBoxScore(9);
        QVERIFY(p);
        QCOMPARE(w->window().details().titleButton(0)->text(), QString("[12.01.2008] Utah-O'Brien City"));
        QCOMPARE(model(p, "BoxScoreHomePlayers")->rowCount(), 0);
        QCOMPARE(label(p, "BoxScoreHomePercentages"), QString("[0.0%]   [0.0%]   [0.0%]"));
    }

    void doubleClickOnAPlayerOpensHisProfile()
    {
        FloatingPanel* p = openBoxScore(3);
        QVERIFY(p);
        QTableView* away = grid(p, "BoxScoreAwayPlayers");
        // Row 1 of the away grid is E.Evans. The profile opens in the next free slot, 1, with the
        // team in brackets and the player's full name.
        away->setCurrentIndex(away->model()->index(1, 0));
        DetailOpeners::DBGrid1DblClick(w->shell(), away);
        QCOMPARE(w->window().details().kindOf(1), DetailWindows::kProfile);
        QCOMPARE(w->window().details().titleButton(1)->text(), QString("[O'Brien City] Eric Evans"));
        // a grid without PAdr opens nothing
        DetailOpeners::DBGrid1DblClick(w->shell(), grid(p, "BoxScoreQuarters"));
        // The quarters grid has no PAdr, so double-clicking it leaves the count at 2.
        QCOMPARE(w->window().details().openCount(), 2);
    }

    void gameListsOfOtherViewsOpenBoxScores()
    {
        // Any grid over a result set with a Gkey field, in any case, opens the box score of its row.
        QTableView list;
        // The list holds game keys 3 and 7. Double-clicking row 1 opens key 7, and the box score
        // takes its date and teams from the database, not from the list's date.
        ResultSetModel m;
        m.setResultSet(std::make_shared<ResultSet>(QStringList{"GDATE", "GKEY"},
                                                   std::vector<std::vector<Value>>{{Value(QDate(2008, 1, 5)), Value(3)},
                                                                                   {Value(QDate(2008, 1, 9)), Value(7)}}));
        GridView::attach(&list, &m);
        DetailOpeners::openBoxScores(w->shell(), &list);
        list.setCurrentIndex(m.index(1, 0));
        emit list.doubleClicked(m.index(1, 0));
        QCOMPARE(w->window().details().titleButton(0)->text(), QString("[09.01.2008] Denver-Boston"));
        // an empty list opens nothing
        m.setResultSet(std::make_shared<ResultSet>(QStringList{"Gkey"}, std::vector<std::vector<Value>>{}));
        // An empty result set has no current row, so no further window opens and the count stays
        // at 1.
        DetailOpeners::DBGridEh20DblClick(w->shell(), &list);
        QCOMPARE(w->window().details().openCount(), 1);
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each test.
QTEST_MAIN(BoxScoreWindowTest)
#include "tst_box_score_window.moc"
