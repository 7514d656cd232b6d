// The widest texts of the demo league against the pixel widths of the columns that show them,
// in the faces and sizes the program draws them with.
#include "app/AppLook.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "data/ResultSet.h"
#include "details/DetailGrid.h"
#include "grid/FittingDelegate.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "support/DemoLeagues.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTableView>
#include <QtTest>

using namespace zorvex;

namespace {

QString widestInColumn(const QTableView* grid, int column)
{
    const ResultSet& rows = *GridView::model(grid)->resultSet();
    const QFontMetrics metrics(grid->font());
    QString widest;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString text = rows.displayText(r, column);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) widest = text;
    }
    return widest;
}

// The text fits its cell in the font the cell draws it with, and that font is at least
// `smallest` pixels high: the narrow face does most of it, a smaller size the rest.
void expectFits(const QFont& gridFont, const QString& text, int columnWidth, int smallest, const char* where)
{
    const QFont drawn = FittingDelegate::fittedFont(gridFont, text, columnWidth);
    const int width = QFontMetrics(drawn).horizontalAdvance(text);
    const QString what = QString("%1: \"%2\" is %3 px at %4 px in %5, the column %6 px")
                             .arg(where, text)
                             .arg(width)
                             .arg(drawn.pixelSize())
                             .arg(QFontInfo(drawn).family())
                             .arg(columnWidth);
    QVERIFY2(width <= columnWidth - 2 * FittingDelegate::kTextMargin, qPrintable(what));
    QVERIFY2(drawn.pixelSize() >= smallest, qPrintable(what));
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppLook::apply(*qApp);
        const auto& demo = testdemo::demoFor(QDate(2026, 12, 12), 2);
        session = std::make_unique<LeagueSession>(demo.root);
        window = std::make_unique<MainWindow>(*session, notifier);
        QVERIFY(window->startUp("NBA", QDate(2026, 12, 12)));
        window->buildAllPages();
    }
    void cleanupTestCase()
    {
        window.reset();
        session.reset();
    }

    void playerNamesWithTheirPositionAndTeamNamesFitThePlayerList()
    {
        auto* grid = window->findChild<QTableView*>("DBGrid1");
        QVERIFY(grid && GridView::model(grid)->rowCount() > 100);
        const QString name = widestInColumn(grid, 0);
        QVERIFY(name.contains('['));
        QCOMPARE(QFontInfo(grid->font()).family(), QString("Liberation Sans Narrow"));
        expectFits(grid->font(), name, GridView::columnWidth(grid, 0), 12, "player");
        // The team, after the blanks under its logo.
        expectFits(grid->font(), widestInColumn(grid, 1), GridView::columnWidth(grid, 1), 16, "team");
    }

    void teamNamesFitTheStandings()
    {
        for (const char* name : {"DBGridEh4", "DBGridEh22"}) {
            auto* grid = window->findChild<QTableView*>(name);
            QVERIFY(grid && GridView::model(grid)->rowCount() == 15);
            expectFits(grid->font(), widestInColumn(grid, 0), GridView::columnWidth(grid, 0), 13, name);
        }
    }

    void theWidestShootingLinesFitTheDetailColumns()
    {
        // Digits are all as wide as each other: these are the widest lines of each form.
        QTableView* profile = GridView::create(nullptr, "ProfileSeasons", DetailGrid::style(QColor()), QRect());
        for (const char* line : {" 18.8 - 28.8", "28.8 - 38.8"})  // "FGM-A" and the other shooting columns
            expectFits(profile->font(), line, 63, 13, "profile");
        GridStyle totalsStyle = DetailGrid::style(QColor());
        totalsStyle.boldFont = true;
        QTableView* totals = GridView::create(nullptr, "BoxScoreHomeTotals", totalsStyle, QRect());
        for (const char* line : {"58 - 118", "38 - 108"})  // a box score's team totals
            expectFits(totals->font(), line, 50, 14, "box-score totals");
        delete profile;
        delete totals;
    }

private:
    RecordingNotifier notifier;
    std::unique_ptr<LeagueSession> session;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
