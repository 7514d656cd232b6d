// The games tab on the hand-made league: calendar and results after the season load, the
// calendar click, the head-to-head and team-games listings and the games-of-the-day window.
#include "app/AppLook.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/ResultSet.h"
#include "games/CalendarView.h"
#include "marks/GameMarks.h"
#include "games/GamesDayDialog.h"
#include "games/GamesTab.h"
#include "games/ResultsView.h"
#include "app/TeamActivation.h"
#include "grid/ResultSetModel.h"
#include "support/HandFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <sqlite3.h>

using namespace zorvex;

namespace {

// Scrolls first so the cell has an on-screen rect; a row outside the viewport would otherwise be
// clicked at a point the view does not map to it.
void clickCell(QTableView* grid, int row, int column)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

int rowOfKey(QTableView* grid, qint64 key)
{
    // Works only on grids whose model is a ResultSetModel. The key is compared with the first
    // column, and -1 means the key is not listed.
    const auto& rows = static_cast<ResultSetModel*>(grid->model())->resultSet();
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->value(r, 0).toInt() == key) return r;
    return -1;
}

QVariant cellRole(QTableView* grid, int row, int column, int role)
{
    // Reads what the model gives for a role, which is where the game marks come out as background,
    // foreground and font.
    return grid->model()->data(grid->model()->index(row, column), role);
}

// Adds a third game on 2008-01-05 (Utah-Boston, not played) to the fixture's league file.
void addThirdGameOnJanuary5(const QString& file)
{
    sqlite3* db = nullptr;
    // Writes straight into the fixture's league file, so it has to run before start() for the
    // session to read the added game.
    QCOMPARE(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "INSERT INTO sched VALUES (10, 2, '2008-01-05', 4, 1, 0, 4, 1)", nullptr, nullptr,
                          nullptr),
             SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

// Each test gets a fresh hand-made league from init() and builds its own session and window with
// start(); cleanup() frees them.
class GamesTabTest : public QObject {
    Q_OBJECT

private:
    void start(const QDate& today = QDate(2008, 1, 9))
    {
        // The session and notifier are made before the window, which is given both. The window
        // then starts on the NBA league at the given working date and shows the games tab.
        session = std::make_unique<LeagueSession>(fixture->root());
        notifier = std::make_unique<RecordingNotifier>();
        window = std::make_unique<MainWindow>(*session, *notifier);
        QVERIFY(window->startUp("NBA", today));
        window->showTab(2);
        tab = window->findChild<GamesTab*>();
        QVERIFY(tab);
    }
    GamesDayDialog* openDayWindow()
    {
        // The games-of-the-day window is opened from the top menu and picked up as the active
        // modal widget, so the result is null if anything else is modal.
        window->topMenu()->gamesToday()->click();
        return qobject_cast<GamesDayDialog*>(QApplication::activeModalWidget());
    }
    QComboBox* box(const char* name) { return window->findChild<QComboBox*>(name); }
    QLabel* label(const char* name) { return window->findChild<QLabel*>(name); }
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    QTableView* calendarGrid() { return window->findChild<QTableView*>("DBGridEh21"); }
    QTableView* resultsGrid() { return window->findChild<QTableView*>("DBGridEh20"); }
    const ResultSet& results() { return *static_cast<ResultSetModel*>(resultsGrid()->model())->resultSet(); }
    QStringList resultKeys()
    {
        QStringList keys;
        // Column 1 holds the game key; column 0 is the season.
        for (int r = 0; r < results().rowCount(); ++r) keys << results().value(r, 1).toString();
        return keys;
    }
    void selectTeam(const char* name, const QString& team)
    {
        QComboBox* b = box(name);
        b->setCurrentIndex(b->findText(team));
        // Index 0 is the selector's all-teams entry, and findText gives -1 for an unknown name, so
        // both cases fail here.
        QVERIFY(b->currentIndex() > 0);
    }

private slots:
    void initTestCase() { AppLook::apply(*qApp); }  // the tab row's height is the program's
    void init()
    {
        fixture = std::make_unique<testviews::HandFixture>();
        QVERIFY(fixture->isValid());
    }
    void cleanup()
    {
        // The window goes first since it holds the session, then the session, then the league
        // files.
        window.reset();
        session.reset();
        fixture.reset();
    }

    void seasonLoadFillsCalendarAndResults()
    {
        start();
        QTableView* cal = calendarGrid();
        QCOMPARE(cal->model()->rowCount(), 7);  // games 3 to 9, played or not
        QCOMPARE(cal->model()->columnCount(), 4);
        // The calendar stands on the working date (game 7) and that row is highlighted.
        QCOMPARE(cal->currentIndex().row(), rowOfKey(cal, 7));
        // The tab's calendar keeps its own current row in step with the view's.
        QCOMPARE(tab->calendar()->currentRow(), rowOfKey(cal, 7));
        // Every column of the working day's row is shaded, and the row of game 6 is not.
        for (int c = 0; c < 4; ++c)
            QCOMPARE(cellRole(cal, rowOfKey(cal, 7), c, Qt::BackgroundRole).value<QColor>(), GameMarks::kDayBackground);
        QVERIFY(cellRole(cal, rowOfKey(cal, 6), 1, Qt::BackgroundRole).value<QColor>() != GameMarks::kDayBackground);
        QCOMPARE(cellRole(cal, 0, 2, Qt::DisplayRole).toString(), QString("Boston"));

        // Results: the played games only, on the last row; no marks before a listing but the
        // overtime game's colour.
        QCOMPARE(resultKeys(), (QStringList{"3", "4", "5", "6", "7", "8"}));
        // Row 5 is the sixth and last played game.
        QCOMPARE(resultsGrid()->currentIndex().row(), 5);
        // Row 2 is game 5, the overtime game, whose colour shows even with no marked team.
        QCOMPARE(cellRole(resultsGrid(), 2, 3, Qt::ForegroundRole).value<QColor>(), GameMarks::kOvertimeText);
        QVERIFY(cellRole(resultsGrid(), 0, 3, Qt::BackgroundRole).value<QColor>() != GameMarks::kLossBackground);
        QCOMPARE(tab->results()->markedTeam(), QString());

        // Calendar "Refresh" goes to the season's last game.
        button("sButton17")->click();
        // Row 6 is the last of the seven calendar rows; sButton18 then goes back to row 0.
        QCOMPARE(cal->currentIndex().row(), 6);
        button("sButton18")->click();
        QCOMPARE(cal->currentIndex().row(), 0);
    }

    // Shows the window on each page and checks that every visible grid lying under the bsMnPanMain
    // panel's horizontal span ends above that panel's top edge.
    void noGridOfTheTabsEndsUnderTheDetailWindowManager()
    {
        start();
        window->show();
        auto* pages = window->findChild<QTabWidget*>("PageControl1");
        auto* manager = window->findChild<QWidget*>("bsMnPanMain");
        QVERIFY(pages && manager);
        const QRect bar = manager->geometry();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // Lets the page change lay out its widgets before any geometry is read.
            QCoreApplication::processEvents();
            for (QTableView* grid : pages->widget(page)->findChildren<QTableView*>()) {
                if (!grid->isVisibleTo(window.get())) continue;
                const QRect area(grid->viewport()->mapTo(window.get(), QPoint(0, 0)), grid->viewport()->size());
                // Grids wholly to the left or right of the panel cannot run under it.
                if (area.right() < bar.left() || area.left() > bar.right()) continue;
                QVERIFY2(area.bottom() < bar.top(), qPrintable(QString("%1 on page %2 reaches y %3")
                                                                    .arg(grid->objectName())
                                                                    .arg(page)
                                                                    .arg(area.bottom())));
            }
        }
        // The results open on their last row, which is the lowest one shown.
        QTableView* results = resultsGrid();
        const QRect last = results->visualRect(results->currentIndex());
        QVERIFY(last.bottom() < results->viewport()->height());
        // The viewport height is a whole number of rows, so no row is shown cut off at the bottom.
        QCOMPARE(results->viewport()->height() % results->verticalHeader()->defaultSectionSize(), 0);
    }

    void calendarFilterListsOneTeamOnTheWorkingDate()
    {
        start();
        selectTeam("ComboBoxEx19", "Boston");
        // Button10 applies the team chosen in ComboBoxEx19 to the calendar.
        button("Button10")->click();
        QTableView* cal = calendarGrid();
        QCOMPARE(cal->model()->rowCount(), 4);  // games 3, 6, 7, 8
        QCOMPARE(cal->currentIndex().row(), rowOfKey(cal, 7));
        // Boston's name cells are bold, home or away; the opponents' are not.
        QVERIFY(cellRole(cal, rowOfKey(cal, 7), 3, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!cellRole(cal, rowOfKey(cal, 7), 2, Qt::FontRole).value<QFont>().bold());
        QVERIFY(cellRole(cal, rowOfKey(cal, 3), 2, Qt::FontRole).value<QFont>().bold());
        // "Все матчи": the whole season, still on the working date, nothing bold.
        box("ComboBoxEx19")->setCurrentIndex(0);
        button("Button10")->click();
        QCOMPARE(cal->model()->rowCount(), 7);
        QCOMPARE(cal->currentIndex().row(), rowOfKey(cal, 7));
        QVERIFY(!cellRole(cal, rowOfKey(cal, 7), 3, Qt::FontRole).value<QFont>().bold());
    }

    void calendarClickActivatesTheTeams()
    {
        start();
        QTableView* cal = calendarGrid();
        const int game7 = rowOfKey(cal, 7);  // Denver-Boston
        // The away cell: Boston is the clicked team, Denver its opponent.
        clickCell(cal, game7, 3);
        for (const char* name : {"ComboBoxEx2", "ComboBoxEx3", "ComboBoxEx19"}) QCOMPARE(box(name)->currentText(), QString("Boston"));
        QCOMPARE(box("ComboBoxEx4")->currentText(), QString("Denver"));
        // The date cell takes the home team.
        clickCell(cal, game7, 1);
        for (const char* name : {"ComboBoxEx2", "ComboBoxEx3", "ComboBoxEx19"}) QCOMPARE(box(name)->currentText(), QString("Denver"));
        QCOMPARE(box("ComboBoxEx4")->currentText(), QString("Boston"));
        // A team in no selector (All Stars, outside both conferences) leaves those selectors alone.
        clickCell(cal, rowOfKey(cal, 8), 3);  // Boston-All Stars, away cell
        for (const char* name : {"ComboBoxEx2", "ComboBoxEx3", "ComboBoxEx19"}) QCOMPARE(box(name)->currentText(), QString("Denver"));
        QCOMPARE(box("ComboBoxEx4")->currentText(), QString("Boston"));
        // Such a click reports nothing through the notifier.
        QVERIFY(notifier->lines().isEmpty());
    }

    void laterViewsJoinTheActivationInOrder()
    {
        start();
        QStringList ran;
        TeamActivation& activation = window->shell().teamActivation();
        // Registered before the stats stage, yet it is expected to run after it: the order follows
        // the stage, not the order of the add calls.
        activation.add(TeamActivation::Stage::LineStandings, "lines", [&](TeamActivation::Game& g) {
            ran << "lines:" + g.clicked + "/" + g.opponent + "/" + QString::number(g.clickedIndex) + "/"
                    + QString::number(g.opponentIndex);
        });
        activation.add(TeamActivation::Stage::PlayerStatsTeam, "stats", [&](TeamActivation::Game& g) {
            // Reading ComboBoxEx2 while this stage runs shows that the selectors are already set
            // by then.
            ran << "stats:" + box("ComboBoxEx2")->currentText();
        });
        clickCell(calendarGrid(), rowOfKey(calendarGrid(), 7), 3);
        const int boston = box("ComboBoxEx2")->findText("Boston");
        const int denver = box("ComboBoxEx4")->findText("Denver");
        // The indexes passed in are the teams' positions in ComboBoxEx2 and ComboBoxEx4.
        QCOMPARE(ran, (QStringList{"stats:Boston", QString("lines:Boston/Denver/%1/%2").arg(boston).arg(denver)}));
    }

    void headToHeadListsPlayedMeetingsWithTheBalance()
    {
        start();
        selectTeam("ComboBoxEx3", "Denver");
        selectTeam("ComboBoxEx4", "O'Brien City");
        // Button5 lists the played meetings of the ComboBoxEx3 team with the ComboBoxEx4 team, and
        // the first of the two becomes the marked team.
        button("Button5")->click();
        // Game 5: Denver lost at O'Brien City in overtime: both marks.
        QCOMPARE(resultKeys(), QStringList{"5"});
        QCOMPARE(label("Lstat2")->text(), QString("[0-1, 105-110]"));
        QCOMPARE(tab->results()->markedTeam(), QString("Denver"));
        // Denver is the away team of game 5, in column 4. The lost game shades the row, the
        // overtime colours the text, and only Denver's cells are bold.
        QCOMPARE(cellRole(resultsGrid(), 0, 4, Qt::BackgroundRole).value<QColor>(), GameMarks::kLossBackground);
        QCOMPARE(cellRole(resultsGrid(), 0, 4, Qt::ForegroundRole).value<QColor>(), GameMarks::kOvertimeText);
        QVERIFY(cellRole(resultsGrid(), 0, 4, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!cellRole(resultsGrid(), 0, 3, Qt::FontRole).value<QFont>().bold());

        // Only played meetings count: Utah-O'Brien City is scheduled, not played.
        selectTeam("ComboBoxEx3", "Utah");
        button("Button5")->click();
        // An empty listing leaves the balance label empty rather than showing zeros.
        QCOMPARE(results().rowCount(), 0);
        QCOMPARE(label("Lstat2")->text(), QString());

        // The same team twice: no rows, empty balance.
        selectTeam("ComboBoxEx3", "Boston");
        selectTeam("ComboBoxEx4", "Boston");
        button("Button5")->click();
        QCOMPARE(results().rowCount(), 0);
        QCOMPARE(label("Lstat2")->text(), QString());
        // The grid keeps the eight listing columns even with no rows.
        QCOMPARE(resultsGrid()->model()->columnCount(), 8);
    }

    void teamGamesAndTheSeasonResultsClearingBalances()
    {
        start();
        selectTeam("ComboBoxEx2", "Denver");
        // Button6 lists the games of the ComboBoxEx2 team and writes its balance to Lstat.
        button("Button6")->click();
        // Games 4 (88-90 lost), 5 (105-110 lost), 7 (101-97 won): 294 and 297 in three games.
        QCOMPARE(resultKeys(), (QStringList{"4", "5", "7"}));
        // 294/3 = 98 and 297/3 = 99 exactly, so no rounding is involved.
        QCOMPARE(label("Lstat")->text(), QString("[1-2, 98-99]"));
        // The listing opens on its last row.
        QCOMPARE(resultsGrid()->currentIndex().row(), 2);
        selectTeam("ComboBoxEx3", "Boston");
        selectTeam("ComboBoxEx4", "O'Brien City");
        button("Button5")->click();
        QCOMPARE(label("Lstat2")->text(), QString("[1-0, 102-98]"));
        // A head-to-head writes only Lstat2; the team-games balance stays.
        QCOMPARE(label("Lstat")->text(), QString("[1-2, 98-99]"));

        // "Все команды" in a head-to-head selector: the season's results, both balances cleared;
        // the marked team stays.
        box("ComboBoxEx4")->setCurrentIndex(0);
        button("Button5")->click();
        // Six rows: every played game of the season.
        QCOMPARE(results().rowCount(), 6);
        QCOMPARE(label("Lstat")->text(), QString());
        QCOMPARE(label("Lstat2")->text(), QString());
        QCOMPARE(tab->results()->markedTeam(), QString("Boston"));
        // The season listing opens on its last row, as it does after the season load.
        QCOMPARE(resultsGrid()->currentIndex().row(), 5);
    }

    void turnSwapsTheTeamsAndSetsTheTeamGamesSelector()
    {
        start();
        selectTeam("ComboBoxEx3", "Boston");
        selectTeam("ComboBoxEx4", "Utah");
        const QStringList before = resultKeys();
        // Button8 swaps the two head-to-head teams and puts the new first team into ComboBoxEx2.
        button("Button8")->click();
        QCOMPARE(box("ComboBoxEx3")->currentText(), QString("Utah"));
        QCOMPARE(box("ComboBoxEx4")->currentText(), QString("Boston"));
        QCOMPARE(box("ComboBoxEx2")->currentText(), QString("Utah"));
        QCOMPARE(resultKeys(), before);  // nothing listed until "Go"
    }

    void gamesOfTheDayWindowIsSizedByItsGames()
    {
        // Adds a third game on 2008-01-05 before the session reads the league.
        addThirdGameOnJanuary5(fixture->file());
        start(QDate(2008, 1, 5));
        QList<int> heights, gridHeights, games, buttonTops;
        GamesDayDialog* dialog = openDayWindow();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Games today"));
        // The width is fixed; only the height follows the game count.
        QCOMPARE(dialog->width(), 351);
        // Records the window height, grid height, game count and the kPrev button's top after each
        // day change.
        auto look = [&] {
            heights << dialog->height();
            gridHeights << dialog->grid()->height();
            games << dialog->gameCount();
            buttonTops << dialog->findChild<QPushButton*>(GamesDayDialog::kPrev)->y();
        };
        look();
        dialog->findChild<QPushButton*>(GamesDayDialog::kPrev)->click();  // 2008-01-04: no games
        look();
        dialog->findChild<QPushButton*>(GamesDayDialog::kNext)->click();
        dialog->findChild<QPushButton*>(GamesDayDialog::kNext)->click();  // 2008-01-06: none
        dialog->findChild<QPushButton*>(GamesDayDialog::kNext)->click();  // 2008-01-07: game 5
        look();
        dialog->reject();
        QCOMPARE(games, (QList<int>{3, 0, 1}));
        // Each game adds 18 pixels: the grid is 23, 41 and 77 for 0, 1 and 3 games. The window is
        // 51 pixels taller than its grid, and the buttons' top sits one pixel past the grid's
        // height.
        QCOMPARE(heights, (QList<int>{128, 74, 92}));
        QCOMPARE(gridHeights, (QList<int>{77, 23, 41}));
        QCOMPARE(buttonTops, (QList<int>{78, 24, 42}));
        // The last day shown stays in the session after the window is rejected.
        QCOMPARE(session->context().GamesDay, QDate(2008, 1, 7));
    }

    void prevTwiceMovesTheHighlightedDay()
    {
        start(QDate(2008, 1, 9));
        GamesDayDialog* dialog = openDayWindow();
        QVERIFY(dialog);
        QCOMPARE(dialog->gameCount(), 1);
        // Two calls of DB1OnClick, the "prev twice" of the test's name, step from 2008-01-09 to
        // 2008-01-07.
        dialog->DB1OnClick();
        dialog->DB1OnClick();
        QCOMPARE(dialog->gameCount(), 1);  // 2008-01-07: game 5
        dialog->reject();
        QCOMPARE(session->context().GamesDay, QDate(2008, 1, 7));
        QTableView* cal = calendarGrid();
        // The calendar highlight follows the session day: game 5's row is shaded, while game 7's
        // row, the working date's, is not.
        QCOMPARE(cellRole(cal, rowOfKey(cal, 5), 1, Qt::BackgroundRole).value<QColor>(), GameMarks::kDayBackground);
        QVERIFY(cellRole(cal, rowOfKey(cal, 7), 1, Qt::BackgroundRole).value<QColor>() != GameMarks::kDayBackground);
        // The next opening lists that day again.
        dialog = openDayWindow();
        QVERIFY(dialog);
        // Reopening starts on the stored day, shown in the system locale's short date format.
        QCOMPARE(dialog->findChild<QLabel*>(GamesDayDialog::kDate)->text(),
                 QLocale::system().toString(QDate(2008, 1, 7), QLocale::ShortFormat));
        QCOMPARE(dialog->gameCount(), 1);
        dialog->reject();
    }

    void choosingAGameMovesTheCalendarAndCloses()
    {
        start(QDate(2008, 1, 5));
        // An older season is selected: the window first switches to the newest.
        window->topMenu()->seasons()->setCurrentIndex(0);
        QCOMPARE(session->context().SeasonIndex, QString("1"));
        GamesDayDialog* dialog = openDayWindow();
        QVERIFY(dialog);
        QCOMPARE(session->context().SeasonIndex, QString("2"));
        QCOMPARE(dialog->gameCount(), 2);  // games 3 and 4
        QPointer<GamesDayDialog> watch(dialog);
        // The away cell of game 4 (Denver-Utah): the home team counts in this window.
        clickCell(dialog->grid(), 1, 3);
        // The window is either closed or already deleted once a game is chosen.
        QVERIFY(!watch || !watch->isVisible());
        QTableView* cal = calendarGrid();
        QCOMPARE(cal->currentIndex().row(), rowOfKey(cal, 4));
        QCOMPARE(box("ComboBoxEx2")->currentText(), QString("Denver"));
        QCOMPARE(box("ComboBoxEx4")->currentText(), QString("Utah"));
        // Waits until the closed window is deleted, which clears the QPointer.
        QTRY_VERIFY(!watch);  // freed once closed
    }

    void spaceBarOpensTheWindowOnceButTypesASpaceInATextBox()
    {
        start();
        int openings = 0;
        // Polls every millisecond for a modal games-of-the-day window, counting each one found and
        // rejecting it so it does not stay open.
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<GamesDayDialog*>(QApplication::activeModalWidget())) {
                ++openings;
                dialog->reject();
            }
        });
        poll.start();
        window->show();
        auto* grid = window->findChild<QTableView*>("DBGrid1");
        QVERIFY(grid);
        grid->setFocus();
        // Space pressed on the DBGrid1 grid opens the window.
        QTest::keyClick(grid, Qt::Key_Space);
        QTRY_COMPARE(openings, 1);

        // A text box takes the space as a character: nothing opens and no text is lost.
        QLineEdit* search = window->findChild<QLineEdit*>("Sestr");
        QVERIFY(search);
        search->setFocus();
        QTest::keyClicks(search, "Jo nes");
        // Gives the poll time to notice a window the typed space might have opened.
        QTest::qWait(50);
        QCOMPARE(openings, 1);
        QCOMPARE(search->text(), QString("Jo nes"));
    }

private:
    // Declared in this order so destruction runs window, notifier, session, fixture, each one
    // after whatever holds a reference to it.
    std::unique_ptr<testviews::HandFixture> fixture;
    std::unique_ptr<LeagueSession> session;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<MainWindow> window;
    // Owned by the window and looked up again by each start().
    GamesTab* tab = nullptr;
};

QTEST_MAIN(GamesTabTest)
#include "tst_games_tab.moc"
