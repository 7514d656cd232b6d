// The players tab on the hand-made league: the table of the selected season, its sort, the
// attempt and game guards as the grid shows them, the traded player, the logos, the refresh
// on a season change, the search and the double click that opens a profile.
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/GridPresenter.h"
#include "grid/GridView.h"
#include "grid/LogoDelegate.h"
#include "grid/LogoLists.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"
#include "details/DetailWindows.h"
#include "players/PlayersTab.h"
#include "grid/IndicatorHeader.h"
#include "support/StartedWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace zorvex;
using zorvex::testviews::StartedWindow;

// Each test function gets a fresh window. init starts one and cleanup destroys it, so a season
// change, sort or search in one test never reaches the next.
class PlayersTabTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWindow> w;
    QTableView* grid = nullptr;
    ResultSetModel* model = nullptr;

    // Scans the model's current result set, so after a re-sort it finds the player's new row. It
    // returns -1 when the player is absent.
    int rowOf(qint64 player) const
    {
        const ResultSet& rs = *model->resultSet();
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.value(r, "Padr").toInt() == player) return r;
        return -1;
    }
    // Goes through model->data, so it returns the text as the grid formats it, for example "30.0"
    // or "14.02.1982", rather than the raw value.
    QString cell(qint64 player, const QString& field) const
    {
        const int r = rowOf(player);
        const int c = model->resultSet()->fieldIndex(field);
        return model->data(model->index(r, c)).toString();
    }

private slots:
    // The grid is found by object name and its model cast to ResultSetModel. Waiting for exposure
    // lets later geometry and pixel checks see laid-out widgets.
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
        grid = w->window().findChild<QTableView*>("DBGrid1");
        QVERIFY(grid);
        model = qobject_cast<ResultSetModel*>(grid->model());
        QVERIFY(model && model->resultSet());
    }

    void cleanup() { w.reset(); }

    void captionsAndControls()
    {
        auto text = [this](const char* name) { return w->window().findChild<QLabel*>(name)->text(); };
        QCOMPARE(text("sLabel84"), QString("Статистика игроков лиги:"));
        QCOMPARE(text("sLabel24"), QString("*Double click to get Profile!"));
        QVERIFY(w->window().findChild<QLabel*>("sLabel24")->font().bold());
        QCOMPARE(text("sPanel61"), QString("Displayed : Season 2007-08"));
        QCOMPARE(text("sLabel64"), QString("Расшифровка обозначений :"));
        // The legend is one label split on newlines into eight lines.
        const QStringList legend = text("sLabel63").split('\n');
        QCOMPARE(legend.size(), 8);
        QCOMPARE(legend[0], QString("MIN - минут в среднем за матч"));
        QVERIFY(legend[7].startsWith("*Формула полезности (EFF) : (Pts + Reb + (Ast-TO) +Stl +Blk)"));
        QCOMPARE(w->window().findChild<QLabel*>("sLabel63")->font().pixelSize(), 12);
        QCOMPARE(w->window().findChild<QPushButton*>("sBitBtn1")->text(), QString("Refresh"));
        auto* search = w->window().findChild<QPushButton*>("Search");
        QCOMPARE(search->text(), QString("Search"));
        QVERIFY(search->isEnabled());
        QCOMPARE(w->window().findChild<QLineEdit*>("Sestr")->width(), 136);
        // Fixed sizes of the line edit and the grid are checked as laid out.
        QCOMPARE(grid->size(), QSize(1010, 477));
    }

    void gridLookAndColumns()
    {
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 24);
        QCOMPARE(grid->font().pixelSize(), 16);
        // Made with the list colour; the theme applied at start-up turns every grid's fixed part light grey.
        QCOMPARE(grid->verticalHeader()->palette().color(QPalette::Button), GridColors::kStripGrey);
        // The indicator column marks the row the list stands on, and follows the current row.
        auto* indicator = qobject_cast<IndicatorHeader*>(grid->verticalHeader());
        QVERIFY(indicator);
        QCOMPARE(indicator->currentRow(), 0);
        // Moving the current index moves the indicator with it.
        grid->setCurrentIndex(grid->model()->index(2, 0));
        QCOMPARE(indicator->currentRow(), 2);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // There are nineteen widths, one per field of the players query. The last two columns have
        // zero width.
        const std::vector<int> widths{137, 127, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 55, 55, 86, 0, 0};
        QCOMPARE(GridView::columnWidths(grid), widths);
        QVERIFY(qobject_cast<LogoDelegate*>(grid->itemDelegate()));
        // The presenter indexes grids and title buttons by slot, with one title button per field.
        GridPresenter& presenter = w->shell().grids();
        QCOMPARE(presenter.grid(PlayersTab::kSlot), grid);
        QCOMPARE(presenter.buttonCount(PlayersTab::kSlot), 19);
        QCOMPARE(presenter.button(PlayersTab::kSlot, 0)->text(), QString("Player"));
        QCOMPARE(model->columnAlignment(0), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(model->columnAlignment(2), Qt::Alignment(Qt::AlignHCenter));
    }

    // The current season opens with eleven players, highest points first.
    void openedSortedByPointsHighestFirst()
    {
        const ResultSet& rs = *model->resultSet();
        QCOMPARE(rs.rowCount(), 11);
        QCOMPARE(rs.value(0, "c1").toString(), QString("Kyle King [SF] "));  // 24.0
        QCOMPARE(rs.value(1, "c1").toString(), QString("Jack Jones [PG] "));  // 23.0
        QCOMPARE(rs.value(2, "c1").toString(), QString("Frank Ford [SG] "));  // 22.7
        // Checks the whole points column is non-increasing, not just the first rows.
        for (int r = 1; r < rs.rowCount(); ++r) QVERIFY(rs.value(r - 1, "c13").toDouble() >= rs.value(r, "c13").toDouble());
        // Button 12 belongs to field index 12, c13. The sorted column is shown in cream while its
        // neighbour stays white.
        TitleButton* pts = w->shell().grids().button(PlayersTab::kSlot, 12);
        QCOMPARE(pts->objectName(), QString("Gt100_12"));
        QCOMPARE(pts->color(), GridColors::kSkyBlue);
        QCOMPARE(model->columnColor(12), GridColors::kCream);
        QCOMPARE(model->columnColor(13), GridColors::kWhite);
        pts->click();
        // Clicking the button of the already sorted column turns the order to lowest first.
        QCOMPARE(model->resultSet()->value(0, "c13").toDouble(), 5.5);  // Carl Cole, fewest points
    }

    void guardsAndFormatsAsShown()
    {
        QCOMPARE(cell(101, "c3"), QString("4"));       // games: "0"
        QCOMPARE(cell(101, "c4"), QString("30.0"));
        // 100 * 4 / (7.75 + 0.001) rounds to 51.6.
        QCOMPARE(cell(101, "c5"), QString("51.6"));    // 31 field-goal attempts: counted
        QCOMPARE(cell(102, "c5"), QString("0.0"));     // 30: not counted
        QCOMPARE(cell(102, "c14"), QString("14.0"));   // three games: efficiency
        QCOMPARE(cell(103, "c14"), QString("0.0"));    // two games: 0
        QCOMPARE(cell(101, "BH"), QString("188.0"));
        QCOMPARE(cell(101, "BDof"), QString("14.02.1982"));
    }

    void tradedPlayerUnderHisCurrentTeamWithItsLogo()
    {
        QCOMPARE(cell(303, "c2"), QString("       Utah"));
        QCOMPARE(cell(303, "c3"), QString("2"));
        const int row = rowOf(303);
        grid->scrollTo(model->index(row, 1));
        QApplication::processEvents();
        const QRect r = grid->visualRect(model->index(row, 1));
        const QImage shot = grid->viewport()->grab().toImage();
        // Samples a pixel just inside the team cell's top-left corner. It must carry the logo
        // colour of team 4, the current team of player 303.
        QCOMPARE(QColor(shot.pixel(r.left() + 2 + 12, r.top() + 2)).rgb(), w->shell().logos().teamColor("NBA", 4).rgb());
    }

    // Index 0 is the 2006-07 season, with two players. The sort stays on points with its button
    // still sky blue, and no message or question is raised.
    void seasonChangeRefreshesTheTable()
    {
        QComboBox* seasons = w->window().topMenu()->seasons();
        seasons->setCurrentIndex(0);
        QCOMPARE(w->window().findChild<QLabel*>("sPanel61")->text(), QString("Displayed : Season 2006-07"));
        QCOMPARE(model->resultSet()->rowCount(), 2);
        QCOMPARE(model->resultSet()->value(0, "c1").toString(), QString("Frank Ford [SG] "));
        QCOMPARE(w->shell().grids().button(PlayersTab::kSlot, 12)->color(), GridColors::kSkyBlue);
        QVERIFY(w->notifier().lines().isEmpty());
    }

    // The notifier records each question and message as a line. queueAnswer sets the reply to the
    // next question.
    void searchAsksWhetherToGoOn()
    {
        auto* text = w->window().findChild<QLineEdit*>("Sestr");
        auto* search = w->window().findChild<QPushButton*>("Search");
        const ResultSet& rs = *model->resultSet();
        // Reads the player text of the grid's current row.
        auto current = [this] { return model->resultSet()->value(grid->currentIndex().row(), "c1").toString(); };

        // "j": Jack Jones; no stops there.
        text->setText("j");
        w->notifier().queueAnswer(false);
        search->click();
        QCOMPARE(w->notifier().takeLines(), QStringList({"QUESTION: SEARCH: Искать дальше?"}));
        QCOMPARE(current(), QString("Jack Jones [PG] "));

        // "Archer": Adam Archer, then yes: past the last row the walk returns to the first row.
        text->setText("Archer");
        // No answer is queued here, yet the walk goes on past Adam Archer and wraps to the first
        // row.
        search->click();
        QCOMPARE(w->notifier().takeLines().size(), 1);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(current(), rs.value(0, "c1").toString());

        // Any part of the name: "ones" is Jack Jones.
        text->setText("ones");
        w->notifier().queueAnswer(false);
        search->click();
        QCOMPARE(w->notifier().takeLines().size(), 1);
        QCOMPARE(current(), QString("Jack Jones [PG] "));

        // Nothing found: said, no question, the selection stays.
        text->setText("zz");
        search->click();
        QCOMPARE(w->notifier().takeLines(), QStringList({"MESSAGE: Игрок не найден: zz"}));
        QCOMPARE(current(), QString("Jack Jones [PG] "));
    }

    // A single click first makes the row current. The double click then opens exactly one profile
    // titled with the team in brackets and the player's name.
    void doubleClickOpensTheProfileOfTheRow()
    {
        const int row = rowOf(303);
        grid->scrollTo(model->index(row, 0));
        QApplication::processEvents();
        const QPoint at = grid->visualRect(model->index(row, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        DetailWindows& details = w->window().details();
        QCOMPARE(details.openCount(), 1);
        QCOMPARE(details.kindOf(0), DetailWindows::kProfile);
        QCOMPARE(details.titleButton(0)->text(), QString("[Utah] Henry Hill"));
        QVERIFY(w->notifier().lines().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the private slots, with init and cleanup around
// each. The moc include is needed because the class with Q_OBJECT lives in this .cpp file.
QTEST_MAIN(PlayersTabTest)
#include "tst_players_tab.moc"
