// The record columns of the conference standings and the play-off bracket of the games tab, on
// the hand-made league with its play-off season: the columns that fit the window, their
// numbers, the bracket's series, a click on a series, a league without play-offs.
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "games/GamesTab.h"
#include "games/ResultsView.h"
#include "grid/ResultSetModel.h"
#include "program/MainWindow.h"
#include "support/GridReading.h"
#include "support/HandFixturePlayoffs.h"
#include "support/StartedWindow.h"
#include "teams/ConferenceStandings.h"
#include "teams/PlayoffBracketView.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using testviews::StartedWindow;

namespace {

QStringList column(const ResultSetModel* model, const QString& field) { return testviews::fieldTexts(model, field); }

} // namespace

class PlayoffBracketTest : public QObject {
    Q_OBJECT

private slots:
    void init() { started = std::make_unique<StartedWindow>(); }
    void cleanup() { started.reset(); }

    void recordColumnsShowAsTheWindowWidens()
    {
        QVERIFY(started->start());
        auto* standings = started->window().findChild<ConferenceStandings*>();
        QVERIFY(standings);
        ResultSetModel* east = standings->eastModel();
        ResultSetModel* west = standings->westModel();
        // Season 2007-08, as the standings tests of the logic work them out.
        QCOMPARE(column(east, "GB"), QStringList({"0.0", "1.0"}));
        QCOMPARE(column(west, "GB"), QStringList({"0.0", "0.5"}));
        QCOMPARE(column(east, "Home"), QStringList({"2-0", "1-0"}));
        QCOMPARE(column(west, "Road"), QStringList({"1-0", "0-1"}));
        QCOMPARE(column(west, "L10"), QStringList({"1-1", "1-2"}));
        QCOMPARE(column(east, "Strk"), QStringList({"W1", "W1"}));
        QCOMPARE(column(west, "Strk"), QStringList({"L1", "W1"}));

        // The described size: games behind only; every record column in a wide window.
        started->window().showTab(2);
        started->window().resize(MainWindow::kDescribedSize);
        QApplication::processEvents();
        QCOMPARE(standings->shownRecordColumns(), 1);
        // (The standings as a 1600 pixels wide window makes them.)
        standings->resize(1600 - (MainWindow::kDescribedSize.width() - standings->width()), standings->height());
        QApplication::processEvents();
        QCOMPARE(standings->shownRecordColumns(), ConferenceStandings::kRecordColumns);
        for (QTableView* grid : {standings->east(), standings->west()}) {
            int right = 0;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                right = std::max(right, grid->columnViewportPosition(c) + grid->columnWidth(c));
            // Every column inside its panel, best team still first.
            QVERIFY(right <= grid->viewport()->width());
            QVERIFY(grid->geometry().right() <= grid->parentWidget()->contentsRect().right() + 1);
        }
        QCOMPARE(testviews::fieldTexts(east, "Team").first().mid(10), QString("Boston"));
        // Nothing of the bracket lies outside its panel.
        PlayoffBracketView* bracket = standings->bracket();
        QVERIFY(bracket->parentWidget()->geometry().right() <= standings->width());
        for (const QRect& r : bracket->seriesRects()) QVERIFY(bracket->rect().contains(r));
    }

    void bracketShowsTheSeriesAndAClickListsTheirGames()
    {
        testviews::addPlayoffs(started->fixture().file());
        QVERIFY(started->start());
        auto* standings = started->window().findChild<ConferenceStandings*>();
        PlayoffBracketView* bracket = standings->bracket();
        QCOMPARE(bracket->objectName(), QString("PlayoffBracket"));
        QCOMPARE(bracket->text(), QString("1\tBoston\tO'Brien City\t4\t3\n"
                                          "1\tUtah\tDenver\t4\t0\n"
                                          "2\tBoston\tUtah\t1\t1"));
        const std::vector<PlayoffSeries>& series = bracket->bracket().series;
        QCOMPARE(series[0].winner, QString("Boston"));
        QCOMPARE(series[0].secondSeed, 2);
        QVERIFY(series[2].winner.isEmpty());
        // Rounds left to right, the final between its two feeders.
        const std::vector<QRect>& rects = bracket->seriesRects();
        QVERIFY(rects[2].left() > rects[0].right());
        QVERIFY(rects[2].center().y() > rects[0].center().y() && rects[2].center().y() < rects[1].center().y());

        started->window().showTab(2);
        QApplication::processEvents();
        QSignalSpy wanted(standings, &ConferenceStandings::seriesWanted);
        QTest::mouseClick(bracket, Qt::LeftButton, {}, rects[0].center());
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(started->notifier().lines(), QStringList());
        ResultsView* results = started->window().findChild<GamesTab*>()->results();
        QCOMPARE(column(results->model(), "GKEY"), QStringList({"10", "12", "14", "16", "18", "19", "20"}));
        QCOMPARE(results->markedTeam(), QString("Boston"));
        QTest::mouseClick(bracket, Qt::LeftButton, {}, rects[1].center());
        QCOMPARE(column(results->model(), "GKEY"), QStringList({"11", "13", "15", "17"}));
        // Between the series nothing is asked.
        QTest::mouseClick(bracket, Qt::LeftButton, {}, QPoint(rects[0].right() + 3, 2));
        QCOMPARE(wanted.count(), 2);
        QVERIFY(started->notifier().lines().isEmpty());
    }

    void aLeagueWithoutPlayoffsSaysSo()
    {
        QVERIFY(started->start());
        PlayoffBracketView* bracket = started->window().findChild<ConferenceStandings*>()->bracket();
        QVERIFY(!bracket->bracket().found);
        QCOMPARE(bracket->text(), PlayoffBracketView::tr("No play-off season in this league."));
        QVERIFY(bracket->seriesRects().empty());
    }

private:
    std::unique_ptr<StartedWindow> started;
};

QTEST_MAIN(PlayoffBracketTest)
#include "tst_playoff_bracket.moc"
