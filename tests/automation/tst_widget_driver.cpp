// The scripted runs' hand on the widgets: a click on a grid's cell lands where a person would
// click, also when the asked column is hidden.
#include "automation/WidgetDriver.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace zorvex;

// Drives WidgetDriver::clickCell on a real QTableView and checks that its double-click reaches the
// row asked for, with leading columns either hidden or shrunk to width 0.
class WidgetDriverTest : public QObject {
    Q_OBJECT

private slots:
    void aDoubleClickOpensTheRowAskedForWhateverColumnsAreHidden_data()
    {
        // byWidth picks how a column disappears: a zero-width section, or setColumnHidden.
        QTest::addColumn<QList<int>>("hidden");  // columns hidden (width 0 or hidden section)
        QTest::addColumn<bool>("byWidth");
        QTest::addColumn<int>("row");
        QTest::newRow("nothing hidden") << QList<int>{} << false << 3;
        QTest::newRow("the key column hidden") << QList<int>{0} << false << 3;
        QTest::newRow("the key column at width 0") << QList<int>{0} << true << 4;
        QTest::newRow("two first columns hidden") << QList<int>{0, 1} << false << 2;
        // Row 29 is the last of 30, far below what a 200-pixel-high view shows at first.
        QTest::newRow("the last row") << QList<int>{0} << false << 29;
    }
    void aDoubleClickOpensTheRowAskedForWhateverColumnsAreHidden()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(bool, byWidth);
        QFETCH(int, row);
        QStandardItemModel model(30, 4);
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 4; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
        QTableView view;
        view.setModel(&model);
        view.resize(400, 200);
        for (int c : hidden) {
            if (byWidth) view.horizontalHeader()->resizeSection(c, 0);
            else view.setColumnHidden(c, true);
        }
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy opened(&view, &QAbstractItemView::doubleClicked);
        // Column 0 is asked even when it is hidden, so the click has to land on a shown column of
        // the same row.
        QVERIFY(WidgetDriver::clickCell(&view, row, 0, true));
        QCOMPARE(opened.size(), 1);
        // The spy and the current index both have to name the row, so one double-click must both
        // open and select it.
        QCOMPARE(opened.first().first().value<QModelIndex>().row(), row);
        QCOMPARE(view.currentIndex().row(), row);
    }
};

QTEST_MAIN(WidgetDriverTest)
#include "tst_widget_driver.moc"
