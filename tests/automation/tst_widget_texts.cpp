// The texts of the shown windows as the "texts" action prints them: one line per text, named by
// the control, of every kind a control shows, and nothing of what is hidden.
#include "automation/WidgetTexts.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using namespace zorvex;

// Builds one window holding each kind of control and checks the lines WidgetTexts prints for it,
// which are "name\tkind\ttext", and the lines it leaves out.
class WidgetTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfText()
    {
        QWidget window;
        window.setObjectName("Win");
        window.setWindowTitle("Окно");
        auto* layout = new QVBoxLayout(&window);

        auto* label = new QLabel("База :", &window);
        label->setObjectName("Label36");
        label->setToolTip("подсказка");
        layout->addWidget(label);

        // The newline prints as the two characters \n, so the caption stays on one line.
        auto* button = new QPushButton("Две\nстроки", &window);
        button->setObjectName("Btn");
        layout->addWidget(button);

        auto* box = new QComboBox(&window);
        box->setObjectName("Box");
        box->addItems({"Русский", "English"});
        layout->addWidget(box);

        auto* list = new QListWidget(&window);
        list->setObjectName("List");
        list->addItems({"один", "два"});
        layout->addWidget(list);

        auto* tabs = new QTabWidget(&window);
        tabs->setObjectName("Tabs");
        tabs->addTab(new QWidget, "Игроки");
        tabs->addTab(new QWidget, "Команды");
        layout->addWidget(tabs);

        auto* grid = new QTableView(&window);
        grid->setObjectName("Grid");
        auto* model = new QStandardItemModel(1, 2, grid);
        model->setHorizontalHeaderLabels({"Игрок", "Команда"});
        grid->setModel(model);
        layout->addWidget(grid);

        // A grid without a header shows its titles elsewhere; the cells of its shown rows are listed.
        auto* cells = new QTableView(&window);
        // The header is hidden, so its titles "скрытый" and "заголовок" must not be listed. The
        // 200 rows are more than the view shows, and column 1 is hidden, so its "скрыто" cells
        // must not be listed either.
        cells->setObjectName("Cells");
        cells->horizontalHeader()->hide();
        auto* rows = new QStandardItemModel(200, 2, cells);
        rows->setHorizontalHeaderLabels({"скрытый", "заголовок"});
        for (int r = 0; r < rows->rowCount(); ++r) {
            rows->setItem(r, 0, new QStandardItem(QStringLiteral("строка\t%1").arg(r)));  // a tab shows as a space
            rows->setItem(r, 1, new QStandardItem(QStringLiteral("скрыто")));
        }
        cells->setModel(rows);
        cells->setColumnHidden(1, true);
        layout->addWidget(cells);

        auto* status = new QStatusBar(&window);
        status->setObjectName("Status");
        status->showMessage("Сообщение");
        layout->addWidget(status);

        // Text items of a scene print with the kind "drawn", but only while they are shown; the
        // hidden "заголовок" item is left out.
        auto* chart = new QGraphicsView(&window);
        chart->setObjectName("Chart");
        chart->setScene(new QGraphicsScene(chart));
        chart->scene()->addSimpleText("метка");
        chart->scene()->addText("заголовок")->hide();
        layout->addWidget(chart);

        // With no object name, the control is named by its class in parentheses.
        auto* unnamed = new QLabel("без имени", &window);
        layout->addWidget(unnamed);

        auto* hidden = new QLabel("не видно", &window);
        hidden->setObjectName("Hidden");
        layout->addWidget(hidden);
        // It is hidden before the window is shown, so show() leaves it hidden and its text must
        // not appear.
        hidden->hide();

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList lines = WidgetTexts::of(&window);
        const QStringList expected = {
            "Win\twindow\tОкно",
            "Label36\tcaption\tБаза :",
            "Label36\ttooltip\tподсказка",
            "Btn\tcaption\tДве\\nстроки",
            "Box\titem\tРусский",
            "Box\titem\tEnglish",
            "List\titem\tодин",
            "List\titem\tдва",
            "Tabs\ttab\tИгроки",
            "Tabs\ttab\tКоманды",
            "Grid\theader\tИгрок",
            "Grid\theader\tКоманда",
            "(QLabel)\tcaption\tбез имени",
            "Cells\tcell\tстрока 0",
            "Status\tcaption\tСообщение",
            "Chart\tdrawn\tметка",
        };
        for (const QString& line : expected) QVERIFY2(lines.contains(line), qPrintable(line + "\n" + lines.join('\n')));
        for (const QString& line : lines) {
            // Two tabs per line, so the tab inside "строка\t0" has to be printed as a space.
            QCOMPARE(line.count('\t'), 2);
            QVERIFY2(!line.contains("не видно"), qPrintable(line));
        }
        // Rows scrolled out of sight, hidden columns, a hidden header and hidden marks are not listed.
        QVERIFY(!lines.contains("Cells\tcell\tстрока 199"));
        // Fewer than 200 cell lines proves that the rows scrolled out of sight are left out.
        QVERIFY(lines.filter("Cells\tcell\t").size() < 200);
        QVERIFY(!lines.join('\n').contains("скрыто"));
        QVERIFY(!lines.join('\n').contains("скрытый"));
        QVERIFY(!lines.contains("Chart\tdrawn\tзаголовок"));
        // A tab widget's own bar is not listed twice.
        QCOMPARE(lines.count("Tabs\ttab\tИгроки"), 1);
        QVERIFY(!lines.join('\n').contains("(QTabBar)"));

        // Every shown window is listed; a closed one is not.
        QVERIFY(WidgetTexts::ofShownWindows().contains("Win\twindow\tОкно"));
        // Once the window is hidden, it drops out of ofShownWindows, and of() on it returns
        // nothing.
        window.hide();
        QVERIFY(!WidgetTexts::ofShownWindows().contains("Win\twindow\tОкно"));
        QVERIFY(WidgetTexts::of(&window).isEmpty());
    }
};

QTEST_MAIN(WidgetTextsTest)
#include "tst_widget_texts.moc"
