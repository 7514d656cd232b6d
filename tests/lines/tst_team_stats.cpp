// The team statistics pages on the hand-made league (season 2007-08): the game statistics, the
// quarter analysis and the team charts.
#include "app/Shell.h"
#include "data/ResultSet.h"
#include "grid/GridColors.h"
#include "grid/PictureMenu.h"
#include "grid/ResultSetModel.h"
#include "charts/ChartMarks.h"
#include "lines/LineChartView.h"
#include "models/TeamChartSeries.h"
#include "lines/TeamStatsTab.h"
#include "support/GridReading.h"
#include "support/StartedWindow.h"

#include <QChart>
#include <QComboBox>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedWidget>
#include <QValueAxis>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvex;
using namespace zorvex::testviews;

// Checks the team statistics tab of a freshly started window: each test picks chooser entries by
// their shown text, presses the tab's buttons and reads the resulting grid models or the line
// chart view. init builds and starts a new StartedWindow before every test and finds the tab in
// it, and cleanup destroys it, so chooser settings and the selected season never carry from one
// test to the next. The grid tests read row counts, shown texts and background colours; the chart
// tests read points, the zero line, the escaped title, mark labels, the left axis range and the
// laid-out mark boxes, and save the chart as a picture.
class TeamStatsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartedWindow> w;
    TeamStatsTab* tab = nullptr;

    // Looks the entry up by its shown text, so a missing entry fails with that text in the message
    // instead of selecting index -1.
    void choose(const char* name, const QString& text)
    {
        auto* box = tab->findChild<QComboBox*>(name);
        QVERIFY(box);
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }
    // Refuses a disabled button, because click() on a disabled QPushButton does nothing and the
    // test would then read the grids of an earlier run.
    void click(const char* name)
    {
        auto* button = tab->findChild<QPushButton*>(name);
        QVERIFY(button && button->isEnabled());
        button->click();
    }
    LineChartView* chart() const { return tab->findChild<LineChartView*>("LACh"); }

private slots:
    void init()
    {
        w = std::make_unique<StartedWindow>();
        QVERIFY(w->start());
        tab = w->window().findChild<TeamStatsTab*>();
        QVERIFY(tab);
    }
    void cleanup() { w.reset(); }

    void gameStatisticsByPointsWithShadedColumns()
    {
        click("Button11");
        const ResultSetModel* grid = gridModel(tab, "DBGridEh2");
        QCOMPARE(grid->columnCount(), 23);
        // The exhibition team has no row, and Boston's game against it is out.
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(shownText(grid, 0, 0), QString("O'Brien City"));  // 104 points a game
        QCOMPARE(shownText(grid, 1, 0), QString("Boston"));        // (102 + 100 + 97) / 3
        QCOMPARE(shownText(grid, 1, 21), QString("99.7"));
        // Columns 9, 10 and 15 to 18 carry the shaded background, while an ordinary column such as
        // 1 stays white.
        for (const int column : {9, 10, 15, 16, 17, 18})
            QCOMPARE(grid->data(grid->index(0, column), Qt::BackgroundRole).value<QColor>(), QColor(241, 236, 235));
        QCOMPARE(grid->data(grid->index(0, 1), Qt::BackgroundRole).value<QColor>(), GridColors::kWhite);
        choose("ComboBoxEx5", "Дома");
        click("Button11");
        QCOMPARE(gridModel(tab, "DBGridEh2")->rowCount(), 4);
    }

    void quarterAnalysisVariants()
    {
        struct Case {
            const char* segments;
            const char* type;
            int columns;
            const char* last;
        };
        const Case cases[] = {
            {"Четверти", "Абсолютный результат", 21, "TtF"},
            {"Четверти", "Относительный (от линии)", 21, "LTtF"},
            {"Половины", "Абсолютный результат", 13, "LTtF"},
            {"Половины", "Относительный (от линии)", 13, "LTtF"},
        };
        // The last field depends on both choosers: with quarters only the relative type ends on
        // LTtF, while halves end on LTtF whichever type is chosen.
        for (const Case& c : cases) {
            choose("sComboBox6", c.segments);
            choose("sComboBox7", c.type);
            click("sButton5");
            const ResultSetModel* grid = gridModel(tab, "DBGridEh14");
            QCOMPARE(grid->columnCount(), c.columns);
            QCOMPARE(grid->fieldName(c.columns - 1), QString(c.last));
            QCOMPARE(grid->data(grid->index(0, 3), Qt::BackgroundRole).value<QColor>(), QColor(241, 236, 235));
            QCOMPARE(grid->data(grid->index(0, 5), Qt::BackgroundRole).value<QColor>(), GridColors::kWhite);
        }
        // Boston at home with a line: game 3 (102-98, -3.5); game 8 is against the exhibition team:
        // LDfF = 4 - 3.5
        choose("sComboBox4", "Дома");
        click("sButton5");
        const ResultSetModel* grid = gridModel(tab, "DBGridEh14");
        const int boston = shownColumn(grid, 0).indexOf("Boston");
        QVERIFY(boston >= 0);
        QCOMPARE(shownText(grid, boston, 11), QString("0.5"));
    }

    void chartOfRelativeSpreadHasItsZeroLine()
    {
        choose("ComboBoxEx21", "Boston");
        click("Button12755");
        LineChartView* view = chart();
        QVERIFY(view);
        // games 8, 7, 6, 3 from the latest: won by 10 at -8, push at +4, won by 5 at -5.5, won by 4 at -3.5
        const QList<QPointF> points = view->values()->points();
        // Each y is the margin plus the handicap, with x counting games from the latest: 10 - 8 =
        // 2, -4 + 4 = 0, 5 - 5.5 = -0.5, 4 - 3.5 = 0.5.
        QCOMPARE(points, QList<QPointF>({{1, 2}, {2, 0}, {3, -0.5}, {4, 0.5}}));
        // The zero line gets one point per game, so four here.
        QCOMPARE(view->zeroLine()->count(), 4);
        // The title holds '<', so it is compared in its HTML-escaped form as the view sets it on
        // the chart.
        QCOMPARE(view->chart()->title(), TeamChartSeries::titleFor("Boston").toHtmlEscaped());
        // Each mark carries the label and the value.
        QCOMPARE(view->labels().first(), QString("10.01.2008\nAll Stars[-8]\n2"));
        QCOMPARE(view->labels().at(2), QString("08.01.2008\nUtah[-5.5]\n-0.5"));
        QCOMPARE(view->values()->color(), QColor(64, 0, 128));
        // The left axis fits the games in view (-0.5 to 2, and the zero line) with a little room.
        auto* left = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).first());
        QVERIFY(left);
        // Values from -0.5 to 2 plus the zero line are widened to -2 and 3 for some margin.
        QCOMPARE(left->min(), -2.0);
        QCOMPARE(left->max(), 3.0);
        // The marks stay inside the plot area and clear of each other.
        w->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
        // Walks up from the view and makes every stacked page on the way current, so the chart
        // gets a real plot area before the mark boxes are measured.
        for (QWidget* page = view; page->parentWidget(); page = page->parentWidget())
            if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget())) pages->setCurrentWidget(page);
        QCoreApplication::processEvents();
        const QRectF area = view->chart()->plotArea();
        QVERIFY(area.width() > 0);
        const QList<QRectF> boxes = view->marks().shownBoxes();
        QCOMPARE(boxes.size(), 4);
        for (int i = 0; i < boxes.size(); ++i) {
            // Half a pixel of slack on each side allows for rounding of the box edges against the
            // plot area.
            QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(boxes[i]), qPrintable(QString::number(i)));
            for (int j = i + 1; j < boxes.size(); ++j) QVERIFY(!boxes[i].intersects(boxes[j]));
        }

        choose("ComboBoxEx22", "Тотал");
        click("Button12755");
        // Totals against the line draw no zero line, and the latest point is the total minus the
        // line: 230 - 225 = 5.
        QCOMPARE(view->zeroLine()->count(), 0);
        QCOMPARE(view->values()->points().first(), QPointF(1, 230 - 225));

        choose("ComboBoxEx23", "Дома");
        click("Button12755");
        // Only the home games 8 and 3 remain, counted from the latest.
        QCOMPARE(view->values()->count(), 2);  // games 8 and 3
    }

    void teamWithoutGamesGivesAnEmptyChartWithTheNewTitle()
    {
        // Season index 0 is 2006-07, where Utah played no game, so the chart is empty but still
        // titled.
        QVERIFY(w->shell().selectSeason(0));  // 2006-07: only Boston and Denver played
        choose("ComboBoxEx21", "Utah");
        click("Button12755");
        QCOMPARE(chart()->values()->count(), 0);
        QCOMPARE(chart()->chart()->title(), TeamChartSeries::titleFor("Utah").toHtmlEscaped());
    }

    void chartSavesItsPicture()
    {
        // The temporary directory removes the saved file when it goes out of scope at the end of
        // the test.
        QTemporaryDir dir;
        const QString file = dir.filePath("chart.png");
        QVERIFY(PictureMenu::save(chart(), file));
        QCOMPARE(chart()->contextMenuPolicy(), Qt::CustomContextMenu);
        QImage image(file);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), chart()->size());
    }
};

QTEST_MAIN(TeamStatsTest)
#include "tst_team_stats.moc"
