// The page " Игровая статистика  " on the hand-made league (season 2007-08): the averages of all
// players or of one team, over home or away games, and the game log of a clicked player.
#include "program/MainWindow.h"
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/ResultSetModel.h"
#include "playerstats/PlayerSplitsPage.h"
#include "playerstats/PlayerStatsPage.h"
#include "support/StartedWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using testviews::StartedWindow;

namespace {

// Reads the rows behind a grid through its ResultSetModel, so checks see stored values and display
// texts rather than the view's cells.
const ResultSet& rowsOf(QTableView* grid) { return *static_cast<ResultSetModel*>(grid->model())->resultSet(); }

// "Player|Team" of every averages row, in the grid's order.
QStringList playersAndTeams(QTableView* grid)
{
    // Columns 0 and 1 of the averages grid are the player and the team.
    QStringList values;
    const ResultSet& rows = rowsOf(grid);
    for (int r = 0; r < rows.rowCount(); ++r) values << rows.value(r, 0).toString() + "|" + rows.value(r, 1).toString();
    return values;
}

// The game keys of the game log, ascending.
QList<qint64> gameKeys(QTableView* grid)
{
    QList<qint64> keys;
    const ResultSet& rows = rowsOf(grid);
    // The key is read by column name because its column is hidden in the log. Sorting makes the
    // comparison independent of the log's row order.
    for (int r = 0; r < rows.rowCount(); ++r) keys << rows.value(r, "Gkey").toInt();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Finds the row by "player|team", scrolls it into view so the cell has an on-screen rectangle, and
// clicks the centre of column 3.
void clickRow(QTableView* grid, const QString& playerAndTeam)
{
    const int row = int(playersAndTeams(grid).indexOf(playerAndTeam));
    QVERIFY2(row >= 0, qPrintable(playerAndTeam));
    const QModelIndex index = grid->model()->index(row, 3);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

} // namespace

// init builds a fresh window for each slot and cleanup destroys it; the grid pointers are taken
// from the page once per slot.
class PlayerStatsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        started = std::make_unique<StartedWindow>();
        QVERIFY(started->start());
        page = started->window().findChild<PlayerStatsPage*>();
        QVERIFY(page);
        averages = page->averagesGrid();
        gameLog = page->gameLogGrid();
    }
    void cleanup() { started.reset(); }

    void everyPlayerSortedByPoints()
    {
        QVERIFY(started->control<QPushButton>("Button14")->isEnabled());
        QVERIFY(started->control<QRadioButton>("RadioButton4")->isChecked());
        started->control<QPushButton>("Button14")->click();
        QCOMPARE(started->control<QLabel>("Label46")->text(), QString("Все игроки НБА (Везде)"));
        // Twelve rows: Hill once for Denver and once for Utah, King of the All Stars too.
        const QStringList rows = playersAndTeams(averages);
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.mid(0, 6), QStringList({"K.King|All Stars", "J.Jones|Utah", "F.Ford|Denver",
                                              "D.O'Dell|O'Brien City", "E.Evans|O'Brien City", "I.Irons|Utah"}));
        QCOMPARE(rows.mid(10), QStringList({"H.Hill|Denver", "C.Cole|Boston"}));
        QCOMPARE(averages->model()->columnCount(), 22);

        // Ford: 3 games, 35 + 38 + 36 minutes, FG 24 of 49, 7 of 18 threes, 22.7 points.
        const ResultSet& set = rowsOf(averages);
        const int ford = int(rows.indexOf("F.Ford|Denver"));
        QCOMPARE(set.displayText(ford, 2), QString("36.3"));
        QCOMPARE(set.displayText(ford, 5), QString("49.0"));
        QCOMPARE(set.displayText(ford, 8), QString("38.9"));
        QCOMPARE(set.displayText(ford, 19), QString("22.7"));
        // Blake never tried a three: 0 in 3P%.
        QCOMPARE(set.displayText(int(rows.indexOf("B.Blake|Boston")), 8), QString("0.0"));

        // Percentages, rebounds, steals and blocks are shaded; the sorted Pts column is cream.
        auto* model = static_cast<ResultSetModel*>(averages->model());
        // Column colours come from the model, so the test reads them there instead of from painted
        // cells.
        for (const int c : {5, 8, 11, 12, 13, 16, 17, 20, 21}) QCOMPARE(model->columnColor(c), GridColors::kShade);
        for (const int c : {0, 1, 2, 14, 18}) QCOMPARE(model->columnColor(c), GridColors::kWhite);
        QCOMPARE(model->columnColor(19), GridColors::kCream);
        QVERIFY(started->notifier().lines().isEmpty());
    }

    void oneTeamAtHomeAndItsGameLog()
    {
        QComboBox* team = started->control<QComboBox>("PlSTEX");
        const int boston = team->findText("Boston");
        team->setCurrentIndex(boston);
        // The team's activation handler switches the player choice to the team option,
        // RadioButton5.
        emit team->activated(boston);
        QVERIFY(started->control<QRadioButton>("RadioButton5")->isChecked());
        started->control<QComboBox>("ComboBoxEx6")->setCurrentIndex(1);
        started->control<QPushButton>("Button14")->click();
        QCOMPARE(started->control<QLabel>("Label46")->text(), QString("Boston (Дома)"));
        // Boston was at home in games 3 and 8: Blake played only game 3.
        QCOMPARE(playersAndTeams(averages), QStringList({"B.Blake|Boston", "A.Archer|Boston", "C.Cole|Boston"}));
        // Blake's 13.0 is the average of his one home game.
        QCOMPARE(rowsOf(averages).displayText(0, 19), QString("13.0"));

        // Clicking a row loads that player's game log under the arena filter, and the log's label
        // names the player and the arena.
        clickRow(averages, "A.Archer|Boston");
        QCOMPARE(started->control<QLabel>("Label44")->text(), QString("A.Archer (Дома)"));
        QCOMPARE(gameKeys(gameLog), QList<qint64>({3, 8}));
        QCOMPARE(gameLog->model()->columnCount(), 21);
        // The grid's current row and the result set's position both end on the last game, so the
        // view and its rows stay in step.
        QCOMPARE(gameLog->currentIndex().row(), gameLog->model()->rowCount() - 1);
        QCOMPARE(rowsOf(gameLog).position(), gameLog->model()->rowCount() - 1);
        // The opponent's name, the hidden game key, the shaded rebounds, steals and blocks.
        const ResultSet& log = rowsOf(gameLog);
        // Column 2 of the log holds the opponent: O'Brien City in game 3 and the All Stars in game
        // 8.
        for (int r = 0; r < log.rowCount(); ++r)
            QCOMPARE(log.value(r, 2).toString(), log.value(r, "Gkey").toInt() == 3 ? "O'Brien City" : "All Stars");
        // After the hidden key: the result, his team's points first, and the place (home: blank).
        for (int r = 0; r < log.rowCount(); ++r) {
            // Column 19 holds the result with his team's score first; column 20 holds the place,
            // blank for home games.
            QCOMPARE(log.displayText(r, 19), log.value(r, "Gkey").toInt() == 3 ? QString("W 102-98") : QString("W 120-110"));
            QCOMPARE(log.displayText(r, 20), QString());
        }
        QVERIFY(gameLog->columnWidth(19) > 0 && !gameLog->isColumnHidden(19));
        // The key column counts as hidden when it is hidden or at most one pixel wide.
        QCOMPARE(gameLog->columnWidth(18) <= 1 || gameLog->isColumnHidden(18), true);
        auto* model = static_cast<ResultSetModel*>(gameLog->model());
        for (const int c : {10, 11, 14, 15}) QCOMPARE(model->columnColor(c), GridColors::kShade);
        QCOMPARE(model->columnColor(3), GridColors::kWhite);
    }

    void gameLogFollowsTheArenaChosenWhenClicked()
    {
        started->control<QPushButton>("Button14")->click();
        // The arena is changed after the averages are built; the log follows the box's value at
        // the time of the click, so it shows the away games 6 and 7.
        started->control<QComboBox>("ComboBoxEx6")->setCurrentIndex(2);
        clickRow(averages, "A.Archer|Boston");
        QCOMPARE(started->control<QLabel>("Label44")->text(), QString("A.Archer (На выезде)"));
        QCOMPARE(gameKeys(gameLog), QList<qint64>({6, 7}));
        // The averages stay as they were built.
        QCOMPARE(started->control<QLabel>("Label46")->text(), QString("Все игроки НБА (Везде)"));
    }

    void clickedPlayerShowsHisSplitsOverEveryTeam()
    {
        started->control<QPushButton>("Button14")->click();
        clickRow(averages, "H.Hill|Utah");
        // The same click loads the splits page for the clicked player, over every team he played
        // for.
        auto* splits = started->window().findChild<PlayerSplitsPage*>();
        QVERIFY(splits);
        QCOMPARE(splits->players()->currentText(), QString("H.Hill"));
        const ResultSet& rows = rowsOf(splits->grid());
        QCOMPARE(rows.value(0, 0).toString(), QString("Всего"));
        QCOMPARE(rows.value(0, "G").toInt(), 2);  // a game for Denver and one for Utah
        // 17 points over 2 games gives 8.5.
        QCOMPARE(rows.displayText(0, 3), QString("8.5"));
        QCOMPARE(splits->grid()->model()->columnCount(), 14);

        // Per 36 minutes: 17 points in 44 minutes.
        started->control<QCheckBox>("SplitsPer36")->setChecked(true);
        // Per 36 minutes: 17 × 36 / 44 = 13.9. Column 2 still reads 22.0, the 44 minutes over 2
        // games.
        QCOMPARE(rowsOf(splits->grid()).displayText(0, 3), QString("13.9"));
        QCOMPARE(rowsOf(splits->grid()).displayText(0, 2), QString("22.0"));

        // Chosen in the box: another player.
        QComboBox* box = started->control<QComboBox>("SplitsPlayerCB");
        const int archer = box->findText("A.Archer");
        box->setCurrentIndex(archer);
        // Activating the box, not just setting its index, rebuilds the splits for the new player:
        // Archer has 4 games.
        emit box->activated(archer);
        QCOMPARE(rowsOf(splits->grid()).value(0, "G").toInt(), 4);
        QVERIFY(started->notifier().lines().isEmpty());
    }

    void tradedPlayerShowsOnlyTheClickedTeamsGames()
    {
        started->control<QPushButton>("Button14")->click();
        clickRow(averages, "H.Hill|Utah");
        // The log is limited to the clicked row's team: game 6 against Boston for Utah, then game
        // 4 against Utah for Denver.
        QCOMPARE(gameKeys(gameLog), QList<qint64>({6}));
        QCOMPARE(rowsOf(gameLog).value(0, 2).toString(), QString("Boston"));
        clickRow(averages, "H.Hill|Denver");
        QCOMPARE(gameKeys(gameLog), QList<qint64>({4}));
        QCOMPARE(rowsOf(gameLog).value(0, 2).toString(), QString("Utah"));
    }

    void teamWithApostrophe()
    {
        QComboBox* team = started->control<QComboBox>("PlSTEX");
        // The index is set without activated, so the team option is checked by hand; this checks
        // that apostrophes in team and player names survive the queries.
        team->setCurrentIndex(team->findText("O'Brien City"));
        started->control<QRadioButton>("RadioButton5")->setChecked(true);
        started->control<QPushButton>("Button14")->click();
        QCOMPARE(playersAndTeams(averages), QStringList({"D.O'Dell|O'Brien City", "E.Evans|O'Brien City"}));
        clickRow(averages, "D.O'Dell|O'Brien City");
        QCOMPARE(gameKeys(gameLog), QList<qint64>({3, 5}));
        QVERIFY(started->notifier().lines().isEmpty());
    }

    void calendarActivationSetsTheTeamOnly()
    {
        // Activation changes the team box only; the check below shows that the player choice stays
        // as it was.
        started->shell().teamActivation().run("Denver", "Utah");
        QCOMPARE(started->control<QComboBox>("PlSTEX")->currentText(), QString("Denver"));
        // The team's change handler does not run: the choice of players stays.
        QVERIFY(started->control<QRadioButton>("RadioButton4")->isChecked());
    }

    void hintButtonShowsTheFantasyTab()
    {
        // The sub-tab is moved away first, so the check below shows the button itself selects the
        // ranking sub-tab.
        started->control<QTabWidget>("sPageControl1")->setCurrentIndex(1);
        started->control<QPushButton>("sButton8")->click();
        QCOMPARE(started->window().pages()->currentIndex(), 3);
        // ... on its ranking sub-tab.
        QCOMPARE(started->control<QTabWidget>("sPageControl1")->currentWidget()->objectName(), QString("TabSheet30"));
    }

private:
    std::unique_ptr<StartedWindow> started;
    PlayerStatsPage* page = nullptr;
    QTableView* averages = nullptr;
    QTableView* gameLog = nullptr;
};

QTEST_MAIN(PlayerStatsTest)
#include "tst_player_stats.moc"
