// The line standings page on the hand-made league (season 2007-08): both tables and their
// filters, the game lists with their marks, the head-to-head list over every season, the
// chooser coupling and the calendar's team activation.
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "grid/ResultSetModel.h"
#include "lines/LineMarks.h"
#include "lines/LineStandingsPage.h"
#include "support/GridReading.h"
#include "support/StartedWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using namespace zorvex::testviews;

class LineStandingsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWindow> w;
    LineStandingsPage* page = nullptr;

    QComboBox* box(const char* name) const { return page->findChild<QComboBox*>(name); }
    ResultSetModel* grid(const char* name) const { return gridModel(page, name); }
    QStringList keys(const char* name) const { return fieldTexts(grid(name), "GKEY"); }
    void choose(const char* name, const QString& text)
    {
        QComboBox* b = box(name);
        QVERIFY(b);
        const int index = b->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        b->setCurrentIndex(index);
    }
    void view() { page->findChild<QPushButton*>("Button100")->click(); }

private slots:
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
        page = w->window().findChild<LineStandingsPage*>();
        QVERIFY(page);
    }
    void cleanup() { w.reset(); }

    void eastRanksItsTeamsAndOpensTheLastRowsGames()
    {
        choose("ComboBoxEx9", "Boston");
        view();
        QCOMPARE(shownColumn(grid("DBGridEh16"), 0), QStringList({"Boston", "O'Brien City"}));
        QCOMPARE(page->rightStandTeam(), QString("O'Brien City"));
        QCOMPARE(keys("DBGridEh19"), QStringList({"5", "3"}));
        // the left table ranks every team and opens the chosen one
        QCOMPARE(grid("DBGridEh15")->rowCount(), 4);  // not the exhibition team
        QCOMPARE(page->leftStandTeam(), QString("Boston"));
        QCOMPARE(keys("DBGridEh18"), QStringList({"7", "6", "3"}));  // game 4 has no line, game 8 is an exhibition
        // every meeting of Boston and O'Brien City, ordered by key
        QCOMPARE(keys("DBGridEh17"), QStringList({"3"}));
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void homeFilterFollowsTheLeftChooserIntoBothLists()
    {
        choose("ComboBoxEx10", "Denver");
        choose("ComboBoxEx9", "Utah");
        choose("ComboBoxEx11", "Дома");  // copied to the right filter, runs the view
        QCOMPARE(box("ComboBoxEx12")->currentText(), QString("Дома"));
        // the West at home: Denver 1-1, Utah 0-1
        QCOMPARE(shownColumn(grid("DBGridEh16"), 0), QStringList({"Denver", "Utah"}));
        QCOMPARE(page->rightStandTeam(), QString("Denver"));
        QCOMPARE(keys("DBGridEh19"), QStringList({"7"}));  // home games with a line
        QCOMPARE(page->leftStandTeam(), QString("Utah"));
        QCOMPARE(keys("DBGridEh18"), QStringList({"6"}));
        QCOMPARE(keys("DBGridEh17"), QStringList({"4"}));
        // the right filter alone leaves the left one
        choose("ComboBoxEx12", "Везде");
        QCOMPARE(box("ComboBoxEx11")->currentText(), QString("Дома"));
    }

    void teamWithoutRowLeadsToTheLastRow()
    {
        // against the spread Utah has no away game with a line
        choose("sComboBox9", "Относительный (от линии)");
        choose("ComboBoxEx9", "Utah");
        choose("ComboBoxEx11", "На выезде");
        const QStringList left = shownColumn(grid("DBGridEh15"), 0);
        QCOMPARE(left.size(), 3);  // Boston, O'Brien City, Denver: never the exhibition team
        QVERIFY(!left.contains("Utah"));
        QCOMPARE(page->leftStandTeam(), left.last());
        QVERIFY(!keys("DBGridEh18").isEmpty());
    }

    void allPushesGiveAnEmptyPercentage()
    {
        // at home O'Brien City's only game lands on its total
        choose("sComboBox5", "Тотал");
        choose("ComboBoxEx11", "Дома");
        const ResultSetModel* left = grid("DBGridEh15");
        const int row = shownColumn(left, 0).indexOf("O'Brien City");
        QVERIFY(row >= 0);
        QCOMPARE(shownText(left, row, 1), QString("1"));
        QCOMPARE(shownText(left, row, 2), QString("0"));
        QCOMPARE(shownText(left, row, 3), QString("0"));
        QCOMPARE(shownText(left, row, 4), QString("1"));  // the push
        QCOMPARE(shownText(left, row, 5), QString());
        QCOMPARE(shownText(left, row, 6), QString("0.0"));  // right on the total
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void choosersKeepEachOtherConsistent()
    {
        QCOMPARE(box("sComboBox9")->currentIndex(), 0);
        choose("sComboBox5", "Тотал");
        QCOMPARE(box("sComboBox9")->currentIndex(), 1);
        QCOMPARE(page->measure(), LineMeasure::Total);
        choose("sComboBox9", "Абсолютный результат");
        QCOMPARE(box("sComboBox5")->currentIndex(), 0);
        QCOMPARE(page->measure(), LineMeasure::WinLoss);
        choose("sComboBox9", "Относительный (от линии)");
        QCOMPARE(page->measure(), LineMeasure::Spread);
    }

    void pushIsMoneyGreenInTheGameList()
    {
        choose("sComboBox9", "Относительный (от линии)");
        choose("ComboBoxEx10", "Boston");
        view();
        const ResultSetModel* games = grid("DBGridEh19");
        QCOMPARE(page->rightStandTeam(), QString("Boston"));
        const int row = fieldTexts(games, "GKEY").indexOf("7");  // +4 and lost by 4
        QVERIFY(row >= 0);
        for (const char* field : {"LS", "GS"}) {
            const int column = games->resultSet()->fieldIndex(field);
            QCOMPARE(games->data(games->index(row, column), Qt::BackgroundRole).value<QColor>(), LineMarks::kPush);
        }
        QCOMPARE(games->data(games->index(row, 2), Qt::BackgroundRole).value<QColor>(), LineMarks::kLossBackground);
        QCOMPARE(shownText(games, row, games->resultSet()->fieldIndex("LS")), QString("4"));
        // a quarter line shows one decimal
        choose("sComboBox8", "Четверть 1");
        view();
        QCOMPARE(shownText(grid("DBGridEh19"), fieldTexts(grid("DBGridEh19"), "GKEY").indexOf("7"),
                           grid("DBGridEh19")->resultSet()->fieldIndex("LS")),
                 QString("1.0"));
    }

    void calendarActivationSetsTeamsFiltersAndRuns()
    {
        w->shell().runCommand([&] { w->shell().teamActivation().run("Utah", "Boston"); });
        QCOMPARE(box("ComboBoxEx9")->currentText(), QString("Utah"));
        QCOMPARE(box("ComboBoxEx10")->currentText(), QString("Boston"));
        QCOMPARE(box("ComboBoxEx11")->currentText(), QString("Дома"));
        QCOMPARE(box("ComboBoxEx12")->currentText(), QString("На выезде"));
        QCOMPARE(page->leftStandTeam(), QString("Utah"));
        QCOMPARE(page->rightStandTeam(), QString("Boston"));
        QCOMPARE(keys("DBGridEh17"), QStringList({"6"}));
        QVERIFY(w->shell().teamActivation().order().indexOf("line standings teams")
                < w->shell().teamActivation().order().indexOf("line standings"));
    }

    void longRestFiltersBothTablesAndTheirLists()
    {
        // Boston's last game moves to January 13: three days of rest after January 9
        w = std::make_unique<StartedWindow>();
        w->execute("UPDATE sched SET GDate = {d'2008-01-13'} WHERE GKey = 8");
        // The All Stars play in the West here: an exhibition game would count for nobody.
        w->execute("UPDATE db1 SET CONFERENCE = 0 WHERE BTADR = 5");
        QVERIFY(w->start());
        page = w->window().findChild<LineStandingsPage*>();
        QVERIFY(box("ComboBoxEx13")->isEnabled());
        choose("ComboBoxEx13", "3 ДНЯ отдыха и больше");
        QCOMPARE(box("ComboBoxEx18")->currentIndex(), 2);
        QCOMPARE(shownColumn(grid("DBGridEh15"), 0), QStringList({"Boston"}));
        QCOMPARE(shownColumn(grid("DBGridEh16"), 0), QStringList({"Boston"}));
        QCOMPARE(keys("DBGridEh18"), QStringList({"8"}));
        QCOMPARE(keys("DBGridEh19"), QStringList({"8"}));
        choose("ComboBoxEx13", "0 ДНЕЙ отдыха");
        QCOMPARE(keys("DBGridEh18"), QStringList({"7"}));
    }

    void bettorsChoosersNarrowBothTablesAndTheirLists()
    {
        // Below the page buttons, in the filter column; the existing controls stay where they were.
        const QWidget* buttons = page->findChild<QPushButton*>("sButton1");
        for (const char* name : {"sComboBox30", "sCheckBox30", "sDecimalSpinEdit30", "sDecimalSpinEdit31",
                                 "sComboBox31", "sComboBox32"}) {
            const QWidget* control = page->findChild<QWidget*>(name);
            QVERIFY2(control, name);
            QCOMPARE(control->parentWidget(), buttons->parentWidget());
            QVERIFY(control->y() > buttons->geometry().bottom());
            QVERIFY(control->geometry().bottom() < control->parentWidget()->height());
        }
        QCOMPARE(buttons->y(), 420);
        choose("sComboBox9", "Относительный (от линии)");
        choose("ComboBoxEx9", "Boston");
        choose("ComboBoxEx10", "Boston");
        choose("sComboBox30", "Андердог");  // runs the view
        // Boston's one game as an underdog (7, +4) is a push, in both tables and both lists.
        for (const char* name : {"DBGridEh15", "DBGridEh16"}) {
            const ResultSetModel* table = grid(name);
            const int row = shownColumn(table, 0).indexOf("Boston");
            QVERIFY(row >= 0);
            QCOMPARE(shownText(table, row, 1), QString("1"));
            QCOMPARE(shownText(table, row, 4), QString("1"));
            QCOMPARE(shownText(table, row, 6), QString("0.0"));
        }
        QCOMPARE(keys("DBGridEh18"), QStringList({"7"}));
        QCOMPARE(keys("DBGridEh19"), QStringList({"7"}));
        // After a loss: Denver lost games 4 and 5, and plays 5 and 7 after them.
        choose("sComboBox30", "Все матчи");
        choose("ComboBoxEx9", "Denver");
        choose("ComboBoxEx13", "После поражения");
        QCOMPARE(box("ComboBoxEx18")->currentText(), QString("После поражения"));
        QCOMPARE(page->leftStandTeam(), QString("Denver"));
        QCOMPARE(keys("DBGridEh18"), QStringList({"7", "5"}));
        // Every season: Boston's line games of both seasons (game 2 has no line).
        choose("ComboBoxEx13", "Все ситуации");
        choose("sComboBox32", "Все сезоны");
        QCOMPARE(keys("DBGridEh19"), QStringList({"7", "6", "3", "1"}));
        // the gauge that followed the seasons is gone once the views are shown
        QVERIFY(!w->window().findChild<QWidget*>("BusyIndicator"));
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void buttonsSwitchTheHiddenPages()
    {
        auto* pages = page->findChild<QTabWidget*>("StandingsPages");
        QVERIFY(pages && !pages->tabBar()->isVisible());
        auto* tables = page->findChild<QPushButton*>("sButton1");
        auto* games = page->findChild<QPushButton*>("sButton12");
        // The button of the page shown stays pressed.
        QVERIFY(tables->isChecked() && !games->isChecked());
        games->click();
        QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet27"));
        QVERIFY(games->isChecked() && !tables->isChecked());
        games->click();  // pressed again: stays on its page
        QVERIFY(games->isChecked());
        tables->click();
        QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet26"));
        QVERIFY(tables->isChecked() && !games->isChecked());
        // "Просмотр" runs the view and is no page switch.
        QVERIFY(!page->findChild<QPushButton*>("Button100")->isCheckable());
    }

    void aTeamWithoutARowClearsItsGameList()
    {
        choose("sComboBox9", "Относительный (от линии)");
        choose("ComboBoxEx10", "Utah");
        view();
        QCOMPARE(keys("DBGridEh19"), QStringList({"6"}));
        // Away with a line Utah has no game: its row and its list go, nothing of it stays.
        choose("ComboBoxEx11", "На выезде");
        QVERIFY(!shownColumn(grid("DBGridEh16"), 0).contains("Utah"));
        QCOMPARE(grid("DBGridEh19")->rowCount(), 0);
        QVERIFY(w->notifier().lines().isEmpty());
    }

    void aZeroPercentageShowsItsLeadingZero()
    {
        // Boston has no over in its three league games.
        choose("sComboBox5", "Тотал");
        view();
        const ResultSetModel* left = grid("DBGridEh15");
        const int row = shownColumn(left, 0).indexOf("Boston");
        QVERIFY(row >= 0);
        QCOMPARE(shownText(left, row, 2), QString("0"));
        QCOMPARE(shownText(left, row, 5), QString("0.0"));
        QCOMPARE(shownText(left, row, 8), QString("199.5"));  // (200.5 + 198 + 200) / 3
    }
};

QTEST_MAIN(LineStandingsTest)
#include "tst_line_standings.moc"
