// The fantasy tab on the hand-made league (season 2007-08): the ranking sub-tab with its
// rating panel, the games list of a rated player, the flat-bounds message, and the weekly
// schedule whose double click sets the week period.
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/ResultSet.h"
#include "models/FantasyRatingEngine.h"
#include "grid/GridPresenter.h"
#include "grid/GridView.h"
#include "grid/LogoLists.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"
#include "support/StartedWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using zorvex::testviews::StartedWindow;

// Each test slot starts from a freshly started window, because init runs before every test
// function and cleanup destroys the window after it, so no click or setting carries over from one
// test to the next.
class FantasyTabTest : public QObject {
    Q_OBJECT

private:
    // Created by init and reset by cleanup, so it is valid only while a test function runs.
    std::unique_ptr<StartedWindow> w;

    // Searches the whole window tree by object name. When the control is absent it logs the name
    // and returns null, so a failing lookup can be traced in the test output.
    template <typename T>
    T* find(const char* name) const
    {
        T* widget = w->window().findChild<T*>(name);
        if (!widget) qWarning("missing control %s", name);
        return widget;
    }
    // Reaches the rows through the model that GridView::model returns for the named table view.
    // Tests call it again after each action, so they read what the grid holds at that moment.
    std::shared_ptr<ResultSet> rows(const char* grid) const
    {
        return GridView::model(find<QTableView>(grid))->resultSet();
    }
    // Scans rows top to bottom and compares the PADR column as an int. It returns the first
    // matching row, or -1 when the player is absent, for example when the filters dropped him.
    int rowOf(const ResultSet& rs, qint64 player) const
    {
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.value(r, "PADR").toInt() == player) return r;
        return -1;
    }

private slots:
    // QVERIFY returns from init on failure, so QtTest skips the test function that would have used
    // a window that did not start.
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
    }
    void cleanup() { w.reset(); }

    // Runs before any click, so it checks only the defaults that the rating panel sets up when the
    // window starts.
    void panelControlsAndStartStates()
    {
        QVERIFY(find<QRadioButton>("RB_S2")->isChecked());
        // Passing the control name as the QVERIFY2 message makes a failure report which of the
        // nine radio buttons was checked.
        for (const char* name : {"RB_M2", "RB_TW2", "RB_W2", "RB_D2", "RB_UW2", "RB_PM2", "RB_sum2", "RB_H2", "RB_A2"})
            QVERIFY2(!find<QRadioButton>(name)->isChecked(), name);
        QVERIFY(find<QRadioButton>("RB_PG2")->isChecked());
        QVERIFY(find<QRadioButton>("RB_allG2")->isChecked());
        QCOMPARE(find<QLineEdit>("sEdit2")->text(), QString("1"));
        QCOMPARE(find<QLineEdit>("sEdit2")->maxLength(), 3);
        QCOMPARE(find<QLineEdit>("MG3")->text(), QString("0"));
        QCOMPARE(find<QLineEdit>("MG3")->maxLength(), 2);
        QCOMPARE(find<QLineEdit>("MG3")->toolTip(), QString("Zero is Unlimited"));
        QVERIFY(find<QDateEdit>("sDateEdit2"));
        for (const char* name : {"PGb2", "SGb2", "SFb2", "PFb2", "Cb2"}) QVERIFY2(find<QCheckBox>(name)->isChecked(), name);
        // Expected start state of the 18 stat category boxes: nine are checked (FG %, 3PM, FT %,
        // REB, AST, TOS, STL, BLK, PTS) and nine are not.
        const std::pair<const char*, bool> categories[] = {
            {"FGM2", false}, {"FGA2", false}, {"FGP2", true},  {"TPM2", true},  {"TPA2", false}, {"TPP2", false},
            {"FTM2", false}, {"FTA2", false}, {"FTP2", true},  {"DREB2", false}, {"OREB2", false}, {"REB2", true},
            {"AST2", true},  {"TOS2", true},  {"STL2", true},  {"BLK2", true},  {"PFS2", false}, {"PTS2", true},
        };
        // The structured binding compares each box in table order, so the first mismatch stops the
        // test at that category.
        for (const auto& [name, checked] : categories) QCOMPARE(find<QCheckBox>(name)->isChecked(), checked);
        QCOMPARE(find<QCheckBox>("FGP2")->text(), QString("FG %"));
        QCOMPARE(find<QCheckBox>("TOS2")->text(), QString("Turnovers"));
        QVERIFY(!find<QCheckBox>("EPFM2")->isEnabled());
        QVERIFY(!find<QDoubleSpinBox>("EPFM2_i")->isEnabled());
        QCOMPARE(find<QCheckBox>("ETOs2")->text(), QString(">= Turnovers"));
        QCOMPARE(find<QDoubleSpinBox>("EPTS2_i")->decimals(), 1);
        QVERIFY(find<QRadioButton>("RadioButton13")->isChecked());
        QCOMPARE(find<QComboBox>("ComboBoxEx20")->currentText(), QString("Boston"));
        QCOMPARE(find<QPushButton>("Button1288")->text(), QString("Просмотр"));
    }

    // Button1288 runs the rating with the start settings checked above, so the expected 11 rows
    // are those of the default filters on this league.
    void rankingFillsTheGridSortedByRating()
    {
        find<QPushButton>("Button1288")->click();
        // No notifier line means the rating produced no message, unlike the flat-bounds case
        // further down.
        QVERIFY(w->notifier().lines().isEmpty());
        auto rs = rows("DBGridEh8");
        QCOMPARE(rs->rowCount(), 11);
        QCOMPARE(rs->fieldName(17), QString("PFM"));
        QCOMPARE(rs->fieldName(18), QString("Z"));
        // Compares adjacent pairs only, which is enough to prove a descending order. Equal ratings
        // pass, so ties may come in any order.
        for (int r = 1; r < rs->rowCount(); ++r)
            QVERIFY(rs->value(r - 1, "PFM").toDouble() >= rs->value(r, "PFM").toDouble());
        auto* grid = find<QTableView>("DBGridEh8");
        // A width of zero hides column 0 while it stays in the model.
        QCOMPARE(GridView::columnWidth(grid, 0), 0);
        QCOMPARE(GridView::columnWidth(grid, 6), 35);  // Z, GW and wZ share the width too
        QCOMPARE(GridView::columnWidth(grid, 1), 74);
        GridPresenter& grids = w->shell().grids();
        QCOMPARE(grids.grid(8), grid);
        QCOMPARE(grids.button(8, 1)->text(), QString("Player"));
        // The title buttons are counted from the end, so PFM is the fourth from last and wZ the
        // last whatever number of columns comes before them.
        QCOMPARE(grids.button(8, grids.buttonCount(8) - 4)->text(), QString("PFM"));
        QCOMPARE(grids.button(8, grids.buttonCount(8) - 1)->text(), QString("wZ"));
        QCOMPARE(rs->displayFormat(17), QString("#0.0"));
        QCOMPARE(rs->colorMarker(7), QString("$EBECF1"));

        // A click on a player lists his games, the last one current.
        const int archer = rowOf(*rs, 101);
        grid->setCurrentIndex(grid->model()->index(archer, 1));
        // setCurrentIndex alone does not emit clicked, so the signal is emitted by hand with the
        // same index to run the click handler.
        emit grid->clicked(grid->currentIndex());
        auto games = rows("DBGridEh9");
        QCOMPARE(games->rowCount(), 4);
        // Row 3 is the last of the four games, so the newest game becomes current.
        QCOMPARE(find<QTableView>("DBGridEh9")->currentIndex().row(), 3);
        QCOMPARE(grids.grid(9), find<QTableView>("DBGridEh9"));
    }

    void teamConditionsAndMinimumGames()
    {
        auto* team = find<QComboBox>("ComboBoxEx20");
        team->setCurrentIndex(team->findText("O'Brien City"));
        // QComboBox emits activated only for user interaction, so after the programmatic
        // setCurrentIndex the signal is raised by hand. That handler is what checks RadioButton14.
        emit team->activated(team->currentIndex());
        QVERIFY(find<QRadioButton>("RadioButton14")->isChecked());
        find<QPushButton>("Button1288")->click();
        QCOMPARE(rows("DBGridEh8")->rowCount(), 2);

        // The two radio buttons are exclusive. Checking RadioButton13 is expected to clear
        // RadioButton14 and to bring back the all-players selection RB_S2.
        find<QRadioButton>("RadioButton13")->setChecked(true);
        QVERIFY(!find<QRadioButton>("RadioButton14")->isChecked());
        QVERIFY(find<QRadioButton>("RB_S2")->isChecked());
        find<QCheckBox>("EPTS2")->setChecked(true);
        find<QDoubleSpinBox>("EPTS2_i")->setValue(22);
        // MG3 holds the minimum number of games. Its tooltip says zero is unlimited, so "2" is a
        // real limit here.
        find<QLineEdit>("MG3")->setText("2");
        find<QPushButton>("Button1288")->click();
        // At least 22 points a game in at least 2 games: Ford (22.67) and Jones (23).
        auto rs = rows("DBGridEh8");
        QCOMPARE(rs->rowCount(), 2);
        QVERIFY(rowOf(*rs, 402) >= 0);
        QVERIFY(rowOf(*rs, 301) >= 0);
    }

    void flatBoundsShowTheMessage()
    {
        // Season index 0 gives ratings whose bounds are flat. Every player then gets PFM 0.0, and
        // the engine's fixed message is shown.
        w->window().topMenu()->seasons()->setCurrentIndex(0);
        find<QPushButton>("Button1288")->click();
        // takeLines also empties the notifier, so a later check in the same test starts from no
        // lines.
        QCOMPARE(w->notifier().takeLines(), QStringList({"MESSAGE: " + FantasyRatingEngine::kFlatMessage}));
        auto rs = rows("DBGridEh8");
        QCOMPARE(rs->rowCount(), 2);
        QCOMPARE(rs->value(0, "PFM").toDouble(), 0.0);
    }

    void weekDateSelectsTheWeekPeriod()
    {
        // Only the date is changed. The test expects the week-period radio RB_UW2 to follow the
        // date edit by itself.
        find<QDateEdit>("sDateEdit2")->setDate(QDate(2008, 1, 9));
        QVERIFY(find<QRadioButton>("RB_UW2")->isChecked());
    }

    void scheduleCounterAndWeekChoice()
    {
        find<QPushButton>("sButton4")->click();
        // A value of 100 shows that the counter ran to its end before the grid is read.
        QCOMPARE(find<QProgressBar>("sGauge1")->value(), 100);
        auto rs = rows("DBGridEh23");
        // Every week through the last game of the season: two.
        QCOMPARE(rs->rowCount(), 2);
        QCOMPARE(rs->value(0, "Week").toInt(), 1);
        QCOMPARE(rs->value(1, "Week").toInt(), 2);
        GridPresenter& grids = w->shell().grids();
        QCOMPARE(grids.button(23, 2)->text(), QString("BOS"));
        // The codes of the titles are those of the logos and of the key above the grid.
        const QString legend = find<QLabel>("sLabel52")->text();
        const QStringList names{"Boston", "Denver", "O'Brien City", "Utah"};
        // Team keys in the same order as the names. Boston is 1 and O'Brien City is 2, so the keys
        // are not in the alphabetical order of the titles.
        const int keys[] = {1, 3, 2, 4};
        for (int t = 0; t < names.size(); ++t) {
            const QString code = grids.button(23, 2 + t)->text();
            // Each title code from column 2 onward must equal the logo code of the NBA team with
            // the matching key. The legend must contain that code as "code - name".
            QCOMPARE(code, w->shell().logos().teamCode("NBA", keys[t]));
            QVERIFY2(legend.contains(code + " - " + names[t]), qPrintable(legend));
        }
        QVERIFY(!legend.contains("All Stars"));
        QVERIFY(!legend.contains("Atlanta"));  // the league's own teams only
        // The whole date shows in the Day column.
        auto* dayGrid = find<QTableView>("DBGridEh23");
        const QString day = dayGrid->model()->index(0, 1).data().toString();
        QCOMPARE(day, QString("31.12.2007"));
        // The six pixels added to the text width keep a margin, so "31.12.2007" must fit column 1
        // with room to spare.
        QVERIFY(QFontMetrics(dayGrid->font()).horizontalAdvance(day) + 6 <= dayGrid->columnWidth(1));
        // Thirty team columns, the week and the day fit the grid's width.
        const int width = dayGrid->columnWidth(0) + dayGrid->columnWidth(1) + 30 * dayGrid->columnWidth(2);
        // The sum must leave at least 29 more pixels inside the grid's own width.
        QVERIFY(width + 12 + 17 <= dayGrid->width());

        auto* grid = find<QTableView>("DBGridEh23");
        // Row 1 is week 2. Week 1 shows 31.12.2007, so week 2 is seven days later, 2008-01-07,
        // which is the date the double click must set.
        grid->setCurrentIndex(grid->model()->index(1, 1));
        emit grid->doubleClicked(grid->currentIndex());
        QCOMPARE(find<QDateEdit>("sDateEdit2")->date(), QDate(2008, 1, 7));
        QVERIFY(find<QRadioButton>("RB_UW2")->isChecked());
        // ... and of the team statistics and comparison sub-tabs.
        QCOMPARE(find<QDateEdit>("sDateEdit")->date(), QDate(2008, 1, 7));
        // The same double click also sets the date and the week period on the team statistics and
        // comparison sub-tabs.
        QVERIFY(find<QRadioButton>("RB_UW")->isChecked());
        QCOMPARE(find<QDateEdit>("sDateEdit3")->date(), QDate(2008, 1, 7));
        QVERIFY(find<QRadioButton>("RB_UW3")->isChecked());
    }
};

QTEST_MAIN(FantasyTabTest)
#include "tst_fantasy_tab.moc"
