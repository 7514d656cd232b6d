// The teams tab and the conference standings on the hand-made league: tiles, roster grid,
// courts, the favourite team of the season reload, both conferences and their double click.
#include "program/MainWindow.h"
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/LeagueDatabase.h"
#include "data/ResultSet.h"
#include "grid/ResultSetModel.h"
#include "support/GridReading.h"
#include "support/StartedWindow.h"
#include "teams/ConferenceStandings.h"
#include "teams/CourtKey.h"
#include "teams/CourtView.h"
#include "teams/TeamTiles.h"
#include "teams/TeamsTab.h"
#include "details/DetailWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using testviews::StartedWindow;

namespace {

// Short alias over testviews::fieldTexts, so each check below reads as one named field of one
// model.
QStringList column(const ResultSetModel* model, const QString& field) { return testviews::fieldTexts(model, field); }

// Drops the first ten characters of every Team cell and keeps the rest, the bare team name the
// checks compare against; a cell of ten characters or fewer comes out empty.
QStringList teamsOf(const ResultSetModel* model)
{
    QStringList teams;
    for (const QString& t : column(model, "Team")) teams << t.mid(10);
    return teams;
}

// Reads the text of the label that has this object name, looked up inside the whole window.
QString text(QWidget& window, const QString& name) { return testviews::labelText(&window, name); }

} // namespace

// init gives every test slot its own StartedWindow and cleanup destroys it, so nothing one test
// changes in the window or the fixture reaches the next test.
class TeamsTest : public QObject {
    Q_OBJECT

private slots:
    // Tests that change the fixture (execute, copyAsWnba, addPlayoffs) do it on this object before
    // start(), so the window opens on the changed league.
    void init()
    {
        started = std::make_unique<StartedWindow>();
    }
    void cleanup() { started.reset(); }

    // After start() the teams tab already shows O'Brien City, both in the tab and in label
    // StaticText2, before any click; an empty notifier means nothing was reported during the
    // reload.
    void seasonReloadShowsTheFavouriteTeam()
    {
        QVERIFY(started->start());
        TeamsTab* tab = started->window().findChild<TeamsTab*>();
        QVERIFY(tab);
        QCOMPARE(tab->shownTeam(), QString("O'Brien City"));
        QCOMPARE(text(started->window(), "StaticText2"), QString("O'Brien City"));
        QCOMPARE(column(tab->rosterModel(), "c1"), QStringList({"Dan O'Dell [G] ", "Eric Evans [PF] "}));
        QVERIFY(started->notifier().lines().isEmpty());
    }

    // Clicking a tile switches the shown team; the roster rows come sorted by EFF, highest first.
    void tileClickShowsTheRosterSortedByEff()
    {
        QVERIFY(started->start());
        TeamsTab* tab = started->window().findChild<TeamsTab*>();
        // Tiles come division by division, five to a column; the All Stars have no conference.
        QCOMPARE(tab->tiles()->teams(), QStringList({"Denver", "Utah", "Boston", "O'Brien City"}));
        QPushButton* boston = tab->tiles()->tile("Boston");
        QVERIFY(boston);
        QCOMPARE(boston->objectName(), QString("DBText1"));
        boston->click();
        QCOMPARE(tab->shownTeam(), QString("Boston"));
        // EFF by hand: Archer (14 + 20 + 10 + 17) / 4, Blake (14 + 10 + 18) / 3, Cole 2 games: 0.
        QCOMPARE(column(tab->rosterModel(), "c1"),
                 QStringList({"Adam Archer [PG] ", "Brian Blake [SF] ", "Carl Cole [C] "}));
        // 61 / 4 = 15.25 shows as 15.3 with one decimal, 42 / 3 = 14.0, and Cole's two games give
        // 0.0.
        QCOMPARE(column(tab->rosterModel(), "c14"), QStringList({"15.3", "14.0", "0.0"}));
        // The game counts are the divisors of the EFF sums: 4, 3 and 2.
        QCOMPARE(column(tab->rosterModel(), "c3"), QStringList({"4", "3", "2"}));
        QCOMPARE(tab->roster()->columnWidth(0) > 0, true);
        // Column 17 passes if it is hidden or squeezed to one pixel or less, since either way it
        // takes no visible room.
        QCOMPARE(tab->roster()->isColumnHidden(17) || tab->roster()->columnWidth(17) <= 1, true);

        // The courts: the point guard unpadded on PG1, the others with two places, no info for EFF 0.
        QWidget& w = started->window();
        // The bracketed number is the EFF of 15.3 shown as a whole 15.
        QCOMPARE(text(w, "PG1"), QString("Adam Archer [PG] [15]"));
        QCOMPARE(text(w, "PG1info"), QString("188cm:86kg<25>"));
        QCOMPARE(text(w, "SG1"), QString("empty[ 0]"));
        QCOMPARE(text(w, "SF1"), QString("Brian Blake [SF] [14]"));
        QCOMPARE(text(w, "SF1info"), QString("201cm:102kg<23>"));
        QCOMPARE(text(w, "C1"), QString("Carl Cole [C] [ 0]"));
        // Cole's EFF of 0 leaves his info label empty, whereas Archer and Blake get height, weight
        // and the angle-bracket figure.
        QCOMPARE(text(w, "C1info"), QString(""));
        QCOMPARE(text(w, "PG2"), QString("empty[ 0]"));
        // C2 is pinned as "empty[0]" with no space, unlike the padded "empty[ 0]" of PG2 and SG1.
        QCOMPARE(text(w, "C2"), QString("empty[0]"));
        QVERIFY(started->notifier().lines().isEmpty());
    }

    void theCourtsHaveAKeyBetweenThem()
    {
        QVERIFY(started->start());
        QWidget& w = started->window();
        auto* key = w.findChild<CourtKey*>("CourtKey");
        QVERIFY(key);
        // The widget's text must be exactly the static CourtKey::text(), not a copy that could
        // drift.
        QCOMPARE(key->text(), CourtKey::text());
        QVERIFY(key->text().contains("EFF"));
        QVERIFY(key->text().contains("EFF-3"));
        // Beside both courts, covering neither, and its text fits its height.
        const QList<CourtView*> courts = w.findChildren<CourtView*>();
        QCOMPARE(courts.size(), 2);
        for (const CourtView* court : courts) {
            // The key may overlap neither court and must start at the same y as each of them.
            QVERIFY(!key->geometry().intersects(court->geometry()));
            QCOMPARE(key->y(), court->y());
        }
        QVERIFY(key->width() >= 100);
        // The height the key needs for its text at its current width must not exceed the height it
        // got, so no line is clipped.
        QVERIFY(key->heightForWidth(key->width()) <= key->height());
    }

    void historyRosterCountsOnlyTheTeamsGames()
    {
        QVERIFY(started->start());
        TeamsTab* tab = started->window().findChild<TeamsTab*>();
        // Henry Hill played game 4 for Denver and game 6 for Utah, where he plays now.
        tab->TeamRShow("Utah");
        const int hill = column(tab->rosterModel(), "c1").indexOf("Henry Hill [C] ");
        QVERIFY(hill >= 0);
        // By default Hill's count for Utah is 2, his Denver game 4 included.
        QCOMPARE(column(tab->rosterModel(), "c3").at(hill), QString("2"));
        // Checking sRHR switches the roster to counting only the games played for the shown team.
        started->window().findChild<QRadioButton*>("sRHR")->setChecked(true);
        // The choice applies at the next show.
        QCOMPARE(column(tab->rosterModel(), "c3").at(hill), QString("2"));
        tab->TeamRShow("Utah");
        // The row is looked up again rather than reusing hill, so the check holds even if the
        // second show orders the rows differently.
        const int hillNow = column(tab->rosterModel(), "c1").indexOf("Henry Hill [C] ");
        // Now only game 6, played for Utah, counts: 1.
        QCOMPARE(column(tab->rosterModel(), "c3").at(hillNow), QString("1"));
    }

    void standingsOfBothConferences()
    {
        QVERIFY(started->start());
        auto* standings = started->window().findChild<ConferenceStandings*>();
        QVERIFY(standings);
        QCOMPARE(teamsOf(standings->eastModel()), QStringList({"Boston", "O'Brien City"}));
        // Field 4 is the win percentage: Boston's 3 wins in 4 games give 75.0.
        QCOMPARE(column(standings->eastModel(), standings->eastModel()->resultSet()->fieldName(4)),
                 QStringList({"75.0", "50.0"}));
        // Boston scored 102, 100, 97, 120 and allowed 98, 95, 101, 110.
        const ResultSet& east = *standings->eastModel()->resultSet();
        // Columns 1 to 3 are games, wins and losses: 4, 3, 1.
        QCOMPARE(east.displayText(0, 1), QString("4"));
        QCOMPARE(east.displayText(0, 2), QString("3"));
        QCOMPARE(east.displayText(0, 3), QString("1"));
        // Points scored, (102 + 100 + 97 + 120) / 4 = 104.75, shown as 104.8.
        QCOMPARE(east.displayText(0, 5), QString("104.8"));
        // Points allowed, (98 + 95 + 101 + 110) / 4 = 101.0.
        QCOMPARE(east.displayText(0, 6), QString("101.0"));
        // The All Stars belong to no conference; the West in winning order.
        QCOMPARE(teamsOf(standings->westModel()), QStringList({"Utah", "Denver"}));
        // 33.3 is one third with one decimal.
        QCOMPARE(column(standings->westModel(), standings->westModel()->resultSet()->fieldName(4)),
                 QStringList({"50.0", "33.3"}));
        // The grids keep the object names DBGridEh4 and DBGridEh22, so a lookup by name returns
        // the same two views the standings expose.
        QCOMPARE(started->window().findChild<QTableView*>("DBGridEh4"), standings->east());
        QCOMPARE(started->window().findChild<QTableView*>("DBGridEh22"), standings->west());
    }

    void aTeamWithoutAWinShowsPointZeroAndTeamsWithoutGamesAreAbsent()
    {
        QVERIFY(started->start());
        // Season index 0 is taken from the top menu's combo; the standings follow without a
        // separate reload call.
        started->window().topMenu()->seasons()->setCurrentIndex(0);
        auto* standings = started->window().findChild<ConferenceStandings*>();
        QCOMPARE(teamsOf(standings->eastModel()), QStringList({"Boston"}));
        QCOMPARE(teamsOf(standings->westModel()), QStringList({"Denver"}));
        // A team without a win shows ".0" with no leading zero, while 100.0 keeps all its digits.
        QCOMPARE(standings->westModel()->resultSet()->displayText(0, 4), QString(".0"));
        QCOMPARE(standings->eastModel()->resultSet()->displayText(0, 4), QString("100.0"));
    }

    void aPlayoffsEntryShowsTheSeasonAboveIt()
    {
        // The playoffs entry's own tables are those of the first season; the standings must
        // nevertheless come from the entry above it, the season 2007-08.
        started->execute("INSERT INTO db2 VALUES (3, 'Playoffs 2008', '2008', 'ps01', 'ts01', 'ls01')");
        // The row goes into db2 before start(), so the season combo lists the new entry when the
        // window opens.
        QVERIFY(started->start());
        QCOMPARE(started->window().topMenu()->seasons()->currentText(), QString("Playoffs 2008"));
        auto* standings = started->window().findChild<ConferenceStandings*>();
        QCOMPARE(teamsOf(standings->eastModel()), QStringList({"Boston", "O'Brien City"}));
        // Boston's 4 games are the 2007-08 figure checked in standingsOfBothConferences, not a
        // count from the first season's tables.
        QCOMPARE(standings->eastModel()->resultSet()->displayText(0, 1), QString("4"));
        QCOMPARE(teamsOf(standings->westModel()), QStringList({"Utah", "Denver"}));
    }

    // Row 1 of the West is Denver, since Utah leads that table.
    void doubleClickOnAStandingsRowOpensTheRoster()
    {
        QVERIFY(started->start());
        auto* standings = started->window().findChild<ConferenceStandings*>();
        QTableView* west = standings->west();
        // The standings tab must be shown, and the events processed, before visualRect gives a
        // point that lies on screen.
        started->window().showTab(2);
        QApplication::processEvents();
        const QPoint at = west->visualRect(west->model()->index(1, 1)).center();
        QTest::mouseClick(west->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(west->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(started->window().findChild<TeamsTab*>()->shownTeam(), QString("Denver"));
        // Page 1 is the teams tab, the same index showTab(1) opens in
        // rosterDoubleClickOpensTheProfile.
        QCOMPARE(started->window().pages()->currentIndex(), 1);
        QCOMPARE(text(started->window(), "StaticText2"), QString("Denver"));
    }

    void rosterDoubleClickOpensTheProfile()
    {
        QVERIFY(started->start());
        TeamsTab* tab = started->window().findChild<TeamsTab*>();
        started->window().showTab(1);
        tab->TeamRShow("Boston");
        QTableView* grid = tab->roster();
        const int row = column(tab->rosterModel(), "c1").indexOf("Brian Blake [SF] ");
        QVERIFY(row >= 0);
        // Without scrolling the row into view, visualRect could lie outside the viewport and the
        // clicks would miss the row.
        grid->scrollTo(grid->model()->index(row, 0));
        QApplication::processEvents();
        const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        DetailWindows& details = started->window().details();
        // Exactly one detail window opens, and it is a profile.
        QCOMPARE(details.openCount(), 1);
        QCOMPARE(details.kindOf(0), DetailWindows::kProfile);
        QVERIFY(details.titleButton(0)->text().contains("Brian Blake"));
        QVERIFY(started->notifier().lines().isEmpty());
    }

    void standingsShowAWholeConferenceWithTheLineUnderTheEighthRow()
    {
        QVERIFY(started->start());
        auto* standings = started->window().findChild<ConferenceStandings*>();
        for (QTableView* grid : {standings->east(), standings->west()}) {
            // The header height and the row height are the class constants, which the position of
            // the separator line below depends on.
            QCOMPARE(grid->horizontalHeader()->height(), ConferenceStandings::kTitleHeight);
            QVERIFY(grid->viewport()->height() >= 15 * ConferenceStandings::kRowHeight);
            // Nothing of the grid lies below its panel.
            QVERIFY(grid->geometry().bottom() <= grid->parentWidget()->contentsRect().bottom());
        }
        auto* east = started->window().findChild<QWidget*>("Panel23");
        // The East separator, Panel23, sits right under the eighth row: grid top, plus the title,
        // plus eight rows.
        QCOMPARE(east->y(), ConferenceStandings::kGridTop + ConferenceStandings::kTitleHeight +
                                8 * ConferenceStandings::kRowHeight);
    }

    void separatorLinesFollowTheLeague()
    {
        // The fixture gets a second league before start(), so the league combo has an index 1 to
        // switch to.
        QVERIFY(started->fixture().copyAsWnba());
        QVERIFY(started->start());
        auto* east = started->window().findChild<QWidget*>("Panel23");
        auto* west = started->window().findChild<QWidget*>("Panel33");
        QVERIFY(east && west);
        QCOMPARE(east->y(), 201);
        QCOMPARE(west->y(), 201);
        QCOMPARE(east->height(), 1);
        started->window().topMenu()->leagues()->setCurrentIndex(1);
        // These y values are read right after setCurrentIndex, with no processEvents in between,
        // so the lines must move while the league change is being handled.
        QCOMPARE(east->y(), 113);
        QCOMPARE(west->y(), 113);
        QCOMPARE(text(started->window(), "sLabel3").trimmed(), QString("League"));
    }

private:
    std::unique_ptr<StartedWindow> started;
};

QTEST_MAIN(TeamsTest)
#include "tst_teams.moc"
