/*
 * Drives GridPresenter over a QTableView fed by a ResultSetModel. For a numbered slot, Magic
 * builds a title strip of TitleButtons from the column spec and may sort by the named title.
 * Clicking a button toggles that column's sort in the model, recolours the buttons and shades the
 * sorted column, and MagicD removes the slot's widgets. init() builds a fresh grid with fixed
 * widths before each test, and cleanup() flushes deferred deletions before the next one. The
 * single presenter_ lives across all tests, so each test calls Magic on its own grid.
 */
#include "data/ResultSet.h"
#include "support/GridReading.h"
#include "grid/GridColors.h"
#include "grid/GridPresenter.h"
#include "grid/GridView.h"
#include "grid/ResultSetModel.h"
#include "grid/TitleButton.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace zorvex;

namespace {

// Five items for five fields: the first two titles are left-aligned and "xxx" hides the last
// column, Padr.
const QString kSpec = QStringLiteral("Player<<<!Team<<<!PTS!REB!xxx!");

// Four players; B and D tie on points so that the stable sort shows.
std::shared_ptr<ResultSet> players()
{
    auto rows = std::make_shared<ResultSet>(
        QStringList{"c1", "c2", "PTS", "REB", "Padr"},
        std::vector<std::vector<Value>>{
            {Value("A"), Value("X"), Value(10.0), Value(5.0), Value(1)},
            {Value("B"), Value("Y"), Value(25.5), Value(7.0), Value(2)},
            {Value("C"), Value("Y"), Value(18.0), Value(3.0), Value(3)},
            {Value("D"), Value("Z"), Value(25.5), Value(9.0), Value(4)},
        });
    rows->setDisplayFormat(2, QStringLiteral("0.0"));
    rows->setDisplayFormat(3, QStringLiteral("0.0"));
    // Column 3 carries a colour marker, so it shows that shade whenever it is not the sorted
    // column, while column 2 has none and falls back to white.
    rows->setColorMarker(3, QStringLiteral("$EBECF1"));
    return rows;
}

QStringList column(const ResultSetModel& model, int c) { return testviews::shownColumn(&model, c); }

QColor cellColor(const ResultSetModel& model, int c)
{
    // Only row 0 is read; the column paint applies to every row unless a cell rule overrides it.
    return model.index(0, c).data(Qt::BackgroundRole).value<QColor>();
}

} // namespace

class TestGridPresenter : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        grid_ = std::make_unique<QTableView>();
        grid_->setObjectName(QStringLiteral("DBGrid1"));
        model_ = new ResultSetModel(grid_.get());
        GridView::attach(grid_.get(), model_);
        GridStyle style;
        style.rowHeight = 24;
        style.fontPixelSize = 16;
        style.titleRowHeight = 25;
        // 14604248 is the BGR value of (216, 215, 222), which the style test reads back from the
        // row header's palette.
        style.fixedColor = GridColors::fromBgrValue(14604248);
        GridView::applyStyle(grid_.get(), style);
        model_->setResultSet(players());
        // Column 4 gets width 0 so that the "xxx" item over it is hidden.
        const int widths[] = {137, 127, 42, 42, 0};
        for (int c = 0; c < 5; ++c) GridView::setColumnWidth(grid_.get(), c, widths[c]);
        grid_->resize(600, 300);
        grid_->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
    }

    void cleanup()
    {
        grid_.reset();
        // Runs the deletions that destroying the grid posted, so no widget of this test outlives
        // it into the next init().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensSortedByTheSortTitle()
    {
        // Naming a sort title sorts that column descending at once, and B precedes D because ties
        // keep the fetched order.
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        QCOMPARE(column(*model_, 2), QStringList({"25.5", "25.5", "18.0", "10.0"}));
        QCOMPARE(column(*model_, 0), QStringList({"B", "D", "C", "A"}));
        QCOMPARE(model_->sortMark(2), SortMark::Descending);
        // The sorted column's button turns sky blue and its cells cream, while column 3 keeps its
        // marker shade.
        QCOMPARE(presenter_.button(100, 2)->color(), GridColors::kSkyBlue);
        QCOMPARE(presenter_.button(100, 0)->color(), GridColors::kWhite);
        QCOMPARE(cellColor(*model_, 2), GridColors::kCream);
        QCOMPARE(cellColor(*model_, 0), GridColors::kWhite);
        QCOMPARE(cellColor(*model_, 3), QColor(241, 236, 235));
    }

    void clicksToggleDescendingAscendingDescending()
    {
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec});
        QCOMPARE(model_->sortMark(2), SortMark::None);
        QCOMPARE(column(*model_, 0), QStringList({"A", "B", "C", "D"}));
        TitleButton* pts = grid_->findChild<TitleButton*>(QStringLiteral("Gt100_2"));
        QVERIFY(pts);

        // The first click on an unsorted column goes descending, as SortToggle::next does for
        // None.
        QTest::mouseClick(pts, Qt::LeftButton);
        QCOMPARE(column(*model_, 0), QStringList({"B", "D", "C", "A"}));
        QCOMPARE(cellColor(*model_, 2), GridColors::kCream);
        QCOMPARE(pts->color(), GridColors::kSkyBlue);

        QTest::mouseClick(pts, Qt::LeftButton);
        // Ascending by points is 10, 18, 25.5, 25.5, with B still before D.
        QCOMPARE(column(*model_, 0), QStringList({"A", "C", "B", "D"}));
        QCOMPARE(model_->sortMark(2), SortMark::Ascending);
        QCOMPARE(cellColor(*model_, 2), GridColors::kCream);

        QTest::mouseClick(pts, Qt::LeftButton);
        QCOMPARE(column(*model_, 0), QStringList({"B", "D", "C", "A"}));
        QCOMPARE(model_->sortMark(2), SortMark::Descending);
    }

    void otherColumnsKeepTheirOwnToggleAndShade()
    {
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        TitleButton* pts = presenter_.button(100, 2);
        TitleButton* reb = presenter_.button(100, 3);

        // Rebounds descending are D 9, B 7, A 5, C 3.
        QTest::mouseClick(reb, Qt::LeftButton); // rebounds, highest first
        QCOMPARE(column(*model_, 0), QStringList({"D", "B", "A", "C"}));
        QCOMPARE(cellColor(*model_, 3), GridColors::kCream);
        QCOMPARE(cellColor(*model_, 2), GridColors::kWhite); // unmarked: back to white
        QCOMPARE(reb->color(), GridColors::kSkyBlue);
        QCOMPARE(pts->color(), GridColors::kWhite);
        // Each column keeps its own mark, so PTS still holds Descending after another column is
        // sorted.
        QCOMPARE(model_->sortMark(2), SortMark::Descending); // untouched

        QTest::mouseClick(pts, Qt::LeftButton); // continues its own toggle: ascending
        QCOMPARE(column(*model_, 0), QStringList({"A", "C", "B", "D"})); // ties in fetched order
        QCOMPARE(model_->sortMark(2), SortMark::Ascending);
        QCOMPARE(cellColor(*model_, 3), QColor(241, 236, 235)); // the marker's shade again
        QCOMPARE(cellColor(*model_, 2), GridColors::kCream);
        QCOMPARE(reb->color(), GridColors::kWhite);

        QTest::mouseClick(reb, Qt::LeftButton); // rebounds go on ascending
        QCOMPARE(column(*model_, 0), QStringList({"C", "A", "B", "D"}));
        QCOMPARE(model_->sortMark(3), SortMark::Ascending);
    }

    void sortOffButtonsDoNothing()
    {
        // kSortOff leaves every button inert: no sort, no colour change, and column 3 keeps its
        // marker shade.
        presenter_.Magic(grid_.get(), 99, {.titleHeight = 22, .columnSpec = kSpec, .sortTitle = GridPresenter::kSortOff});
        TitleButton* pts = presenter_.button(99, 2);
        QTest::mouseClick(pts, Qt::LeftButton);
        QTest::mouseClick(presenter_.button(99, 0), Qt::LeftButton);
        QCOMPARE(column(*model_, 0), QStringList({"A", "B", "C", "D"}));
        QCOMPARE(model_->sortMark(2), SortMark::None);
        QCOMPARE(pts->color(), GridColors::kWhite);
        QCOMPARE(cellColor(*model_, 2), GridColors::kWhite);
        QCOMPARE(cellColor(*model_, 3), QColor(241, 236, 235));
    }

    void callingMagicTwiceEndsAscending()
    {
        // Each Magic with a sort title applies the next toggle step, so the second call turns
        // Descending into Ascending.
        presenter_.Magic(grid_.get(), 23, {.titleHeight = 22, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        presenter_.Magic(grid_.get(), 23, {.titleHeight = 22, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        QCOMPARE(model_->sortMark(2), SortMark::Ascending);
        QCOMPARE(column(*model_, 0), QStringList({"A", "C", "B", "D"}));
        // The first call's widgets are removed by deferred deletion, so those deletions are run
        // before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first call's strip and buttons are gone; one set remains.
        QCOMPARE(grid_->findChildren<TitleButton*>().size(), 5);
        QCOMPARE(grid_->findChildren<QWidget*>(QStringLiteral("MagicStrip23")).size(), 1);
    }

    void buttonNamesHintsAndPlaces()
    {
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        // One button per item, hidden ones included.
        QCOMPARE(presenter_.buttonCount(100), 5);
        const char* fields[] = {"c1", "c2", "PTS", "REB", "Padr"};
        const char* titles[] = {"Player", "Team", "PTS", "REB", "xxx"};
        for (int k = 0; k < 5; ++k) {
            auto* b = grid_->findChild<TitleButton*>(QStringLiteral("Gt100_%1").arg(k));
            QVERIFY(b);
            QCOMPARE(b, presenter_.button(100, k));
            QCOMPARE(b->hint(), QStringLiteral("DBGrid1_!%1!_%2").arg(k).arg(fields[k]));
            QCOMPARE(b->toolTip(), QString());  // the reference is internal
            QCOMPARE(b->text(), QString::fromLatin1(titles[k]));
            QVERIFY(b->font().bold());
            QCOMPARE(b->font().pixelSize(), 12);
        }
        // The "xxx" button over the zero-width column sits at -1000.
        QCOMPARE(presenter_.button(100, 4)->x(), -1000);
        // PTS lies at offset 138 + 128 = 266 plus (42 - 30) / 2 = 6; the 25-pixel title row gives
        // top 2 and height 20.
        QCOMPARE(presenter_.button(100, 2)->geometry(), QRect(272, 2, 30, 20));
        QCOMPARE(model_->columnAlignment(0), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(model_->columnAlignment(2), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(model_->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignHCenter | Qt::AlignVCenter);

        // The strip lies over the grid's title row, each visible title centred over its column.
        QWidget* strip = presenter_.titleStrip(100);
        QCOMPARE(strip->parentWidget(), grid_.get());
        // The 600-pixel grid less the 12-pixel margin and 18 for the scroll-bar gap, and as tall
        // as the title row.
        QCOMPARE(strip->size(), QSize(600 - 12 - 18, 25));
        for (int k = 0; k < 4; ++k) {
            TitleButton* b = presenter_.button(100, k);
            const int buttonCentre = b->mapTo(grid_.get(), QPoint(0, 0)).x() + b->width() / 2;
            const int columnLeft = grid_->viewport()->mapTo(grid_.get(), QPoint(grid_->columnViewportPosition(k), 0)).x();
            // columnWidth() includes the one-pixel grid line, hence the -1 before halving; a pixel
            // of rounding is allowed.
            const int columnCentre = columnLeft + (grid_->columnWidth(k) - 1) / 2;
            QVERIFY2(qAbs(buttonCentre - columnCentre) <= 1, qPrintable(QStringLiteral("column %1").arg(k)));
        }
        // The viewport starts right under the strip, so the strip covers the header row exactly.
        QCOMPARE(grid_->viewport()->mapTo(grid_.get(), QPoint(0, 0)).y(), strip->geometry().bottom() + 1);
    }

    void magicDFreesTheSlot()
    {
        presenter_.Magic(grid_.get(), 57, {.withDragBar = true, .columnSpec = kSpec, .sortTitle = GridPresenter::kSortOff});
        // A QPointer turns null once its widget is destroyed, which is how the test sees what
        // MagicD deletes.
        QPointer<QWidget> drag = presenter_.dragBar(57);
        QPointer<QWidget> corner = presenter_.cornerPanel(57);
        QPointer<QWidget> strip = presenter_.titleStrip(57);
        QPointer<TitleButton> first = presenter_.button(57, 0);
        QVERIFY(drag && corner && strip && first);
        QCOMPARE(drag->geometry().translated(-grid_->contentsRect().topLeft()), QRect(0, 24, 12, 300 - 22));
        QCOMPARE(corner->geometry().translated(-grid_->contentsRect().topLeft()), QRect(0, 0, 12, 24));

        presenter_.MagicD(57);
        // The button can no longer be found by name even before the deferred deletions run; the
        // widgets themselves go only after the flush.
        QVERIFY(!grid_->findChild<TitleButton*>(QStringLiteral("Gt57_0")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!drag && !corner && !strip && !first);
        QCOMPARE(presenter_.buttonCount(57), 0);
        QVERIFY(!presenter_.grid(57));
        QVERIFY(grid_->findChildren<TitleButton*>().isEmpty());
    }

    void aNewResultSetClearsMarksButKeepsWidths()
    {
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        model_->setResultSet(players());
        // A new result set drops marks and the cream shade but leaves the widths, including the 0
        // of the hidden column.
        QCOMPARE(model_->sortMark(2), SortMark::None);
        QCOMPARE(cellColor(*model_, 2), GridColors::kWhite);
        QCOMPARE(GridView::columnWidth(grid_.get(), 0), 137);
        QCOMPARE(GridView::columnWidth(grid_.get(), 4), 0);
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        // With the mark cleared, the sort title starts descending again instead of toggling on to
        // ascending.
        QCOMPARE(model_->sortMark(2), SortMark::Descending);
    }

    void cellRulesOverrideTheColumnPaint()
    {
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec, .sortTitle = QStringLiteral("PTS")});
        model_->setCellRule([](const ResultSet& rows, int row, int column) {
            CellStyle style;
            if (rows.value(row, "c1").toString() == QLatin1String("C")) {
                style.bold = true;
                if (column == 1) style.background = QColor(Qt::red);
                style.foreground = QColor(Qt::blue);
            }
            return style;
        });
        // Sorted by points: B, D, C, A.
        QCOMPARE(model_->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        // A rule that sets no background keeps the column paint, so C's cell in the sorted column
        // stays cream.
        QCOMPARE(model_->index(2, 2).data(Qt::BackgroundRole).value<QColor>(), GridColors::kCream);
        QVERIFY(model_->index(2, 0).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(model_->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        // Rows the rule leaves alone return no font at all.
        QVERIFY(!model_->index(0, 0).data(Qt::FontRole).isValid());
        QCOMPARE(model_->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), GridColors::kWhite);
    }

    void theNormalTitleColourComesFromTheFirstOrLastTitle()
    {
        presenter_.Magic(grid_.get(), 100, {.scrollBarGap = true, .columnSpec = kSpec});
        const QColor yellow(255, 255, 200), green(200, 255, 200);
        // The last column's title decides unless it is the sky-blue one.
        presenter_.button(100, 0)->setColor(yellow);
        // The last button is white, not sky blue, so white is the normal colour and the yellow on
        // button 0 is reset.
        presenter_.GtClick(presenter_.button(100, 2));
        for (int k : {0, 1, 3, 4}) QCOMPARE(presenter_.button(100, k)->color(), GridColors::kWhite);

        // With the last column sorted, the first title's colour is the normal one.
        presenter_.GtClick(presenter_.button(100, 4));
        presenter_.button(100, 0)->setColor(yellow);
        presenter_.GtClick(presenter_.button(100, 2));
        // With button 4 sky blue, button 0's yellow becomes the normal colour for every unsorted
        // button, including the one sorted before.
        for (int k : {0, 1, 3, 4}) QCOMPARE(presenter_.button(100, k)->color(), yellow);
        QCOMPARE(presenter_.button(100, 2)->color(), GridColors::kSkyBlue);

        presenter_.button(100, 4)->setColor(green);
        presenter_.GtClick(presenter_.button(100, 3));
        // The last button is now green and not sky blue, so green wins over the first title's
        // colour.
        for (int k : {0, 1, 2, 4}) QCOMPARE(presenter_.button(100, k)->color(), green);
    }

    void gridStyleOfTheLeaguePlayerTable()
    {
        QCOMPARE(grid_->verticalHeader()->defaultSectionSize(), 24);
        QCOMPARE(grid_->verticalHeader()->width(), 12);
        QCOMPARE(grid_->horizontalHeader()->height(), 25);
        QCOMPARE(grid_->font().pixelSize(), 16);
        QCOMPARE(grid_->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid_->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid_->verticalHeader()->palette().color(QPalette::Button), QColor(216, 215, 222));
        QCOMPARE(GridView::titleRowHeight(grid_.get()), 25);
        // The view's width adds the one-pixel grid line, so a hidden column of 0 shows as 1, while
        // GridView::columnWidths reports the widths without it.
        QCOMPARE(grid_->columnWidth(0), 138); // 137 and its line
        QCOMPARE(grid_->columnWidth(4), 1);   // a hidden column keeps only its line
        QCOMPARE(GridView::columnWidths(grid_.get()), (std::vector<int>{137, 127, 42, 42, 0}));
        // The model's header text is empty because the titles are shown by the buttons.
        QVERIFY(model_->headerData(0, Qt::Horizontal).toString().isEmpty());
    }

    void theCursorFollowsTheCurrentRow()
    {
        grid_->setCurrentIndex(model_->index(2, 0));
        // Making a row current moves the result set's cursor to the same row, so field() reads
        // from it.
        QCOMPARE(model_->resultSet()->position(), 2);
        QCOMPARE(model_->resultSet()->field("c1").toString(), QStringLiteral("C"));
    }

private:
    std::unique_ptr<QTableView> grid_;
    ResultSetModel* model_ = nullptr;
    GridPresenter presenter_;
};

QTEST_MAIN(TestGridPresenter)
#include "tst_grid_presenter.moc"
