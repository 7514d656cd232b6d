// The page " Графики игроков " on the hand-made league (season 2007-08): the team's player list,
// the opponent and season rules, the chart with its marks and average, the calendar activation.
#include "program/MainWindow.h"
#include "app/Shell.h"
#include "charts/ChartMarks.h"
#include "playerstats/PlayerChartsPage.h"
#include "support/StartedWindow.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QValueAxis>
#include <QtTest>

using namespace zorvex;
using testviews::StartedWindow;

namespace {

// Collects the item texts in row order, so a comparison checks the list's order as well as its
// contents.
QStringList itemsOf(QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Returns the series' points as a QList<QPointF>, which QCOMPARE can compare with a written list.
QList<QPointF> pointsOf(QLineSeries* series) { return series->points(); }

// Delivers the event synchronously through sendEvent, so the view has handled it by the time this
// returns. The changing button is always LeftButton, while `buttons` gives the buttons held:
// LeftButton during a press or move and NoButton on release.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// init gives each slot a freshly started window and cleanup destroys it, so no test sees page
// state left by another.
class PlayerChartsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        started = std::make_unique<StartedWindow>();
        QVERIFY(started->start());
        // Finds the page by type anywhere under the main window; the slots below depend on it.
        page = started->window().findChild<PlayerChartsPage*>();
        QVERIFY(page);
        // The chart lays out its plot area once shown.
        started->window().showTab(4);
        // A QTabWidget page's parent is the widget's internal stack, whose parent is the
        // QTabWidget itself.
        auto* pages = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
        QVERIFY(pages);
        pages->setCurrentWidget(page);
        QVERIFY(QTest::qWaitForWindowExposed(&started->window()));
        // Polls until the plot area has a width, because the axis and mouse-drag checks below only
        // work on a laid-out chart.
        QTRY_VERIFY(page->chart()->plotArea().width() > 0);
    }
    void cleanup() { started.reset(); }

    void seasonLoadListsTheFirstTeamsPlayers()
    {
        // After a season load the first team is chosen and its first player is selected. The build
        // button is enabled and the all-seasons option stays disabled while no opponent is chosen.
        QCOMPARE(started->control<QComboBox>("PlCHEX")->currentText(), QString("Boston"));
        QCOMPARE(itemsOf(started->control<QListWidget>("ListBox3")), QStringList({"A.Archer", "B.Blake", "C.Cole"}));
        QCOMPARE(started->control<QListWidget>("ListBox3")->currentRow(), 0);
        QVERIFY(started->control<QPushButton>("Button17")->isEnabled());
        QVERIFY(started->control<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(started->control<QRadioButton>("RadioButton9")->isChecked());
        QVERIFY(!started->control<QRadioButton>("RadioButton8")->isEnabled());
        // Index 0 of the opponent box is the all-teams entry; later tests return to it by index.
        QCOMPARE(started->control<QComboBox>("ComboBoxEx8")->itemText(0), QString("Все команды"));
        QCOMPARE(page->title(), QString("[Game to Game stats]"));
        QVERIFY(started->notifier().lines().isEmpty());
    }

    void tradedPlayersGamesForEveryTeam()
    {
        // chooseTeam also emits activated, so the team handler refills the player list; setting
        // the index alone would not.
        chooseTeam("Utah");
        QListWidget* players = started->control<QListWidget>("ListBox3");
        QCOMPARE(itemsOf(players), QStringList({"H.Hill", "I.Irons", "J.Jones"}));
        // Builds for the selected row, H.Hill.
        started->control<QPushButton>("Button17")->click();
        // Game 6 for Utah (9 points) is the latest, game 4 for Denver (8) the one before.
        QCOMPARE(pointsOf(page->gameToGame()), QList<QPointF>({{1, 9}, {2, 8}}));
        // The average series is flat: (9 + 8) / 2.001 sits at every x of the games series.
        QCOMPARE(pointsOf(page->average()), QList<QPointF>({{1, 17 / 2.001}, {2, 17 / 2.001}}));
        QCOMPARE(page->title(), QString("<-------H.Hill (Utah)-------|"));
        // Each label puts the player's own team's score first, so game 6 reads 95-100 for Hill of
        // Utah and 100-95 from Boston's side.
        QCOMPARE(page->marks().texts(),
                 QStringList({"08.01.2008\n BOS 95-100\n(24m,4-7)\n9", "05.01.2008\n UTA 88-90\n(20m,3-6)\n8"}));
        QCOMPARE(page->marks().shownCount(), 2);
        QCOMPARE(page->gameToGame()->color(), QColor(Qt::black));
        QCOMPARE(page->average()->color(), QColor(255, 0, 0));

        // Assists of Jones, picked in the list.
        players->setCurrentRow(2);
        // A new row or value takes effect only at the next click on the build button.
        started->control<QRadioButton>("RadioButton3")->setChecked(true);
        started->control<QPushButton>("Button17")->click();
        QCOMPARE(pointsOf(page->gameToGame()), QList<QPointF>({{1, 11}, {2, 10}}));
        QCOMPARE(page->marks().texts().first(), QString("08.01.2008\n BOS 95-100\n(36m, TO:4)\n11"));
    }

    void opponentChoosesEverySeasonUntilTurnedBack()
    {
        QComboBox* opponent = started->control<QComboBox>("ComboBoxEx8");
        QRadioButton* allSeasons = started->control<QRadioButton>("RadioButton8");
        QRadioButton* current = started->control<QRadioButton>("RadioButton9");
        // A choice of opponent checks the all-seasons option and enables it.
        choose(opponent, "Denver");
        QVERIFY(allSeasons->isChecked());
        QVERIFY(allSeasons->isEnabled());
        // Archer met Denver in games 1 and 2 of the season before and in game 7.
        started->control<QPushButton>("Button17")->click();
        // Three games over two seasons, latest first, so the last point and mark belong to the
        // earlier season.
        QCOMPARE(pointsOf(page->gameToGame()), QList<QPointF>({{1, 10}, {2, 10}, {3, 13}}));
        QCOMPARE(page->marks().texts().last(), QString("10.01.2007\n DEN 100-90\n(30m,5-10)\n13"));

        // Going back to the all-teams entry restores the current-season option and disables all
        // seasons again.
        choose(opponent, "Все команды");
        QVERIFY(current->isChecked());
        QVERIFY(!allSeasons->isEnabled());

        choose(opponent, "Denver");
        // A real click on the current-season option clears the opponent back to the all-teams
        // entry.
        QTest::mouseClick(current, Qt::LeftButton);
        QCOMPARE(opponent->currentIndex(), 0);
        QVERIFY(current->isChecked());
        QVERIFY(!allSeasons->isEnabled());

        // The current season against Denver: one game, its value over 1.001 as the average.
        choose(opponent, "Denver");
        // Set in code rather than clicked, so the opponent stays Denver while the season narrows
        // to the current one.
        allSeasons->setChecked(false);
        current->setChecked(true);
        started->control<QPushButton>("Button17")->click();
        QCOMPARE(pointsOf(page->gameToGame()), QList<QPointF>({{1, 10}}));
        QCOMPARE(pointsOf(page->average()), QList<QPointF>({{1, 10 / 1.001}}));
    }

    void noGamesGiveAnEmptyChartWithTheNewTitle()
    {
        started->control<QPushButton>("Button17")->click();
        // Archer (row 0) has four games with the default filters; this is the baseline before the
        // filters are narrowed.
        QCOMPARE(page->gameToGame()->count(), 4);
        started->control<QListWidget>("ListBox3")->setCurrentRow(2);
        started->control<QComboBox>("ComboBoxEx7")->setCurrentIndex(2);  // Cole never played away
        started->control<QPushButton>("Button17")->click();
        // With no rows, both series and the marks are emptied, but the title still moves to the
        // newly selected player.
        QCOMPARE(page->gameToGame()->count(), 0);
        QCOMPARE(page->average()->count(), 0);
        QVERIFY(page->marks().texts().isEmpty());
        QCOMPARE(page->title(), QString("<-------C.Cole (Boston)-------|"));
    }

    void choosingATeamClearsTheChartAndTheFilters()
    {
        started->control<QComboBox>("ComboBoxEx7")->setCurrentIndex(2);
        choose(started->control<QComboBox>("ComboBoxEx8"), "Utah");
        started->control<QPushButton>("Button17")->click();
        // Archer met Utah once away.
        QCOMPARE(page->gameToGame()->count(), 1);
        // A new team refills the list, clears the chart and marks, resets both filter boxes to
        // index 0, and returns the season options to their defaults.
        chooseTeam("O'Brien City");
        QCOMPARE(itemsOf(started->control<QListWidget>("ListBox3")), QStringList({"E.Evans", "D.O'Dell"}));
        QCOMPARE(page->gameToGame()->count(), 0);
        QVERIFY(page->marks().texts().isEmpty());
        QCOMPARE(started->control<QComboBox>("ComboBoxEx7")->currentIndex(), 0);
        QCOMPARE(started->control<QComboBox>("ComboBoxEx8")->currentIndex(), 0);
        QVERIFY(started->control<QRadioButton>("RadioButton9")->isChecked());
        QVERIFY(!started->control<QRadioButton>("RadioButton8")->isEnabled());
    }

    void draggingPansThroughTheGames()
    {
        started->control<QPushButton>("Button17")->click();
        auto* view = started->control<QChartView>("PlCh");
        auto* axis = qobject_cast<QValueAxis*>(page->chart()->axes(Qt::Horizontal).first());
        // After a build the axis spans 1 to 12 whatever the number of games.
        QCOMPARE(axis->min(), 1.0);
        QCOMPARE(axis->max(), 12.0);
        QWidget* viewport = view->viewport();
        const QPoint from = viewport->rect().center();
        // The press, move and release go to the viewport, which is the widget that receives the
        // chart view's mouse input.
        sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, from - QPoint(200, 0), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, from - QPoint(200, 0), Qt::NoButton);
        // Dragged to the left: older games come into view, the same twelve at a time.
        QVERIFY(axis->min() > 1.5);
        // The span stays 11 units wide, so panning shifts the window without changing its width.
        QVERIFY(qAbs(axis->max() - axis->min() - 11) < 1e-6);
    }

    void calendarActivationSetsTeamAndOpponent()
    {
        // The team-activation handlers run in a fixed order; positions 1 to 3 are this page's and
        // the player-statistics page's.
        QCOMPARE(started->shell().teamActivation().order().mid(1, 3),
                 QStringList({"player statistics team", "player chart team", "player chart opponent"}));
        // The first argument sets the team and the second the opponent, as the checks below show.
        started->shell().teamActivation().run("Denver", "Boston");
        QCOMPARE(started->control<QComboBox>("PlCHEX")->currentText(), QString("Denver"));
        QCOMPARE(itemsOf(started->control<QListWidget>("ListBox3")), QStringList({"F.Ford", "G.Green", "H.Hill"}));
        QCOMPARE(started->control<QComboBox>("ComboBoxEx8")->currentText(), QString("Boston"));
        // An opponent set by activation also selects and enables all seasons, as a user's choice
        // does.
        QVERIFY(started->control<QRadioButton>("RadioButton8")->isChecked());
        QVERIFY(started->control<QRadioButton>("RadioButton8")->isEnabled());
        QVERIFY(started->notifier().lines().isEmpty());
    }

private:
    // A choice as the user makes it: the selection and its handler.
    static void choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void chooseTeam(const QString& team) { choose(started->control<QComboBox>("PlCHEX"), team); }

    // Owns the whole window; page is a non-owning pointer into it, valid only between init and
    // cleanup.
    std::unique_ptr<StartedWindow> started;
    PlayerChartsPage* page = nullptr;
};

QTEST_MAIN(PlayerChartsTest)
#include "tst_player_charts.moc"
