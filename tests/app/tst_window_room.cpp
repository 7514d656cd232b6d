// The window at other sizes: the anchors of the controls, the room a larger window gives to the
// data, the scrolling of a smaller one, and the top menu beside the strips of tabs.
#include "app/Anchors.h"
#include "app/AppLook.h"
#include "program/MainWindow.h"
#include "program/TopMenuPanel.h"
#include "support/StartedWindow.h"
#include "web/WebEngineSetup.h"

#include <QHash>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace zorvex;

namespace {

using Edges = Anchors::Edges;
constexpr QSize kBig{1600, 1000};
constexpr QSize kSmall{1280, 680};

// Lets the window's layout settle after a resize.
void settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Shows the page that holds `w` in every tab widget above it.
void showInside(QWidget* w)
{
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget()) {
        QWidget* parent = child->parentWidget();
        auto* tabs = qobject_cast<QTabWidget*>(parent ? parent->parentWidget() : nullptr);  // page, stack, tabs
        if (tabs && tabs->indexOf(child) >= 0) tabs->setCurrentWidget(child);
    }
    settle();
}

// Calls `look` with each page of every tab widget shown in turn (the main tabs, their sub-tabs
// and the sub-tabs of those).
template <typename F>
void everyPage(MainWindow& window, F look)
{
    QTabWidget* main = window.pages();
    for (int t = 0; t < main->count(); ++t) {
        main->setCurrentIndex(t);
        settle();
        look(main->widget(t));
        for (QTabWidget* inner : main->widget(t)->findChildren<QTabWidget*>()) {
            for (int p = 0; p < inner->count(); ++p) {
                showInside(inner->widget(p));
                look(inner->widget(p));
            }
            inner->setCurrentIndex(0);
        }
    }
    main->setCurrentIndex(0);
    settle();
}

// Pairs of visible sibling controls that overlap, named "parent: a / b".
QSet<QString> overlaps(QWidget* page)
{
    QSet<QString> found;
    QList<QWidget*> parents{page};
    parents += page->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        if (!parent->isVisible() || qobject_cast<QAbstractScrollArea*>(parent) || qobject_cast<QTabWidget*>(parent)
            || qobject_cast<QAbstractScrollArea*>(parent->parentWidget()))
            continue;  // the insides of grids (their title strips too) and tab widgets are theirs to lay out
        QList<QWidget*> children;
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible() && !w->isWindow()) children << w;
        for (int i = 0; i < children.size(); ++i)
            for (int j = i + 1; j < children.size(); ++j)
                if (children[i]->geometry().intersects(children[j]->geometry()))
                    found << QStringLiteral("%1: %2 / %3").arg(nameOf(parent), nameOf(children[i]), nameOf(children[j]));
    }
    return found;
}

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

} // namespace

class WindowRoomTest : public QObject {
    Q_OBJECT

private slots:
    // The anchor rule itself: one axis after the other, from the place at the described size.
    void placeFollowsTheAnchoredEdges_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("left top stays") << int(Anchors::kStay) << QRect(10, 20, 100, 50);
        QTest::newRow("fill grows both ways") << int(Anchors::kFill) << QRect(10, 20, 130, 90);
        QTest::newRow("wide grows right") << int(Anchors::kWide) << QRect(10, 20, 130, 50);
        QTest::newRow("tall grows down") << int(Anchors::kTall) << QRect(10, 20, 100, 90);
        QTest::newRow("right moves right") << int(Anchors::kRight) << QRect(40, 20, 100, 50);
        QTest::newRow("bottom moves down") << int(Anchors::kBottom) << QRect(10, 60, 100, 50);
        QTest::newRow("corner moves both ways") << int(Anchors::kRightBottom) << QRect(40, 60, 100, 50);
        QTest::newRow("wide bottom") << int(Anchors::kWideBottom) << QRect(10, 60, 130, 50);
        QTest::newRow("right tall") << int(Anchors::kRightTall) << QRect(40, 20, 100, 90);
    }

    void placeFollowsTheAnchoredEdges()
    {
        QFETCH(int, edges);
        QFETCH(QRect, placed);
        const QRect described(10, 20, 100, 50);
        QCOMPARE(Anchors::place(described, Edges(edges), QSize(30, 40)), placed);
        // Shrinking below the described size never gives a negative size.
        QVERIFY(Anchors::place(described, Edges(edges), QSize(-500, -500)).width() >= 0);
        QCOMPARE(Anchors::place(described, Edges(edges), QSize(0, 0)), described);

        // The same on real widgets, through a page of a tab widget that is itself anchored.
        QWidget root;
        root.resize(400, 300);
        Anchors::describe(&root, QSize(400, 300));
        auto* tabs = new QTabWidget(&root);
        tabs->setGeometry(0, 0, 400, 300);
        Anchors::set(tabs, Anchors::kFill);
        auto* page = new QWidget;
        tabs->addTab(page, QStringLiteral("page"));
        auto* control = new QWidget(page);
        control->setGeometry(described);
        Anchors::set(control, Edges(edges));
        root.show();
        settle();
        QCOMPARE(control->geometry(), described);
        root.resize(430, 340);
        settle();
        QCOMPARE(tabs->size(), QSize(430, 340));
        QCOMPARE(Anchors::growth(page), QSize(30, 40));
        QCOMPARE(control->geometry(), placed);
        root.resize(400, 300);
        settle();
        QCOMPARE(control->geometry(), described);
    }

    // A panel that moves itself keeps its own place and moves by as much as the window changes.
    void aFollowingControlMovesByTheChange()
    {
        QWidget root;
        root.resize(400, 300);
        Anchors::describe(&root, QSize(400, 300));
        auto* panel = new QWidget(&root);
        panel->setGeometry(300, 250, 80, 20);
        Anchors::follow(panel, Anchors::kRightBottom);
        root.show();
        settle();
        root.resize(450, 320);
        settle();
        QCOMPARE(panel->geometry(), QRect(350, 270, 80, 20));
        panel->move(100, 100);  // dragged by the user
        root.resize(470, 300);
        settle();
        QCOMPARE(panel->pos(), QPoint(120, 80));
        Anchors::moveTo(panel, QPoint(300, 250));
        QCOMPARE(panel->pos(), QPoint(370, 250));
    }

    void init()
    {
        started = std::make_unique<testviews::StartedWindow>();
        QVERIFY(started->start());
        settle();
        QCOMPARE(window().size(), MainWindow::kDescribedSize);
    }

    void cleanup() { started.reset(); }

    // At the described size nothing moved; a round trip through other sizes comes back to it.
    void theDescribedSizeKeepsEveryPlace()
    {
        QCOMPARE(window().content()->size(), MainWindow::kDescribedSize);
        QCOMPARE(started->control<QWidget>("MainPanel")->geometry(), QRect(0, 0, 1024, 721));
        QCOMPARE(window().pages()->geometry(), QRect(0, 0, 1024, 721));
        QCOMPARE(window().topMenu()->geometry(), QRect(496, 1, 521, 27));
        QCOMPARE(started->control<QWidget>("DBGrid1")->geometry(), QRect(4, 24, 1010, 477));
        QCOMPARE(started->control<QWidget>("bsMnPanMain")->pos(), QPoint(760, 696));
        QCOMPARE(window().scroller()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(window().scroller()->horizontalScrollBar()->maximum(), 0);

        // Every page shown once, so that each has been laid out at this size.
        everyPage(window(), [](QWidget*) {});
        QHash<QWidget*, QRect> before;
        everyPage(window(), [&](QWidget* page) {
            for (QWidget* w : page->findChildren<QWidget*>()) before.insert(w, w->geometry());
        });
        for (const QSize size : {kBig, kSmall, MainWindow::kDescribedSize}) {
            window().resize(size);
            settle();
        }
        int compared = 0;
        everyPage(window(), [&](QWidget* page) {
            for (QWidget* w : page->findChildren<QWidget*>()) {
                if (!before.contains(w) || w->objectName().isEmpty()) continue;
                QVERIFY2(w->geometry() == before.value(w), qPrintable(nameOf(w)));
                ++compared;
            }
        });
        QVERIFY(compared > 200);
    }

    // The grids, charts and pages of every tab take the room of a larger window.
    void aLargerWindowGivesItsRoomToTheData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wider");
        QTest::addColumn<bool>("taller");
        const QList<std::tuple<const char*, bool, bool>> rows = {
            {"DBGrid1", true, true},     {"DBGT1", true, true},       {"PageControl2", true, true},
            {"DBGridEh21", false, true}, {"DBGridEh20", true, true},  {"ConferenceStandings", true, false},
            {"sPageControl1", true, true}, {"DBGridEh8", true, true}, {"DBGridEh9", true, false},
            {"DBGridEh5", true, true},   {"DBGridEh6", true, false},  {"DBGridEh10", true, false},
            {"DBGridEh12", true, true},  {"DBGridEh23", true, true},  {"StandingsPages", true, true},
            {"DBGridEh15", false, true}, {"DBGridEh16", true, false}, {"DBGridEh17", true, true},
            {"DBGridEh18", false, true}, {"DBGridEh19", true, true},  {"TeamStatsPages", true, true},
            {"DBGridEh2", true, true},   {"DBGridEh14", true, true},  {"LACh", true, true},
            {"DBGridEh1", true, false},  {"DBGridEh3", true, true},   {"PlCh", true, true},
            {"forBRWeb", true, true},    {"forBRMenu", true, false},  {"StatusBar", true, false},
            {"PlayerSplitsGrid", true, true},
        };
        for (const auto& [name, wider, taller] : rows) QTest::newRow(name) << QString::fromLatin1(name) << wider << taller;
    }

    void aLargerWindowGivesItsRoomToTheData()
    {
        QFETCH(QString, name);
        QFETCH(bool, wider);
        QFETCH(bool, taller);
        auto* control = window().findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        // Every page shown once, so that each has been laid out at this size.
        everyPage(window(), [](QWidget*) {});
        const QSize before = control->size();
        window().resize(kBig);
        settle();
        everyPage(window(), [](QWidget*) {});
        const QSize grown = kBig - MainWindow::kDescribedSize;
        QCOMPARE(control->width(), before.width() + (wider ? grown.width() : 0));
        QCOMPARE(control->height(), before.height() + (taller ? grown.height() : 0));
    }

    // Growing makes no control overlap another that it did not overlap at the described size,
    // and everything stays inside the window.
    void aLargerWindowMakesNoNewOverlap()
    {
        QHash<QWidget*, QSet<QString>> described;
        everyPage(window(), [&](QWidget* page) { described[page] = overlaps(page); });
        window().resize(kBig);
        settle();
        QCOMPARE(window().scroller()->verticalScrollBar()->maximum(), 0);
        int pages = 0;
        everyPage(window(), [&](QWidget* page) {
            const QSet<QString> added = overlaps(page) - described.value(page);
            QVERIFY2(added.isEmpty(), qPrintable(QStringList(added.values()).join(QStringLiteral("; "))));
            const QRect inside = globalRect(window().content());
            QVERIFY2(inside.contains(globalRect(page)), qPrintable(nameOf(page)));
            ++pages;
        });
        QVERIFY(pages >= 20);
        // The top menu and the detail windows' manager keep to the right edge; a side panel
        // shown now lies at the right edge as well.
        QCOMPARE(window().topMenu()->geometry(), QRect(496 + 568, 1, 521, 27));
        QCOMPARE(started->control<QWidget>("bsMnPanMain")->pos(), QPoint(760 + 568, 696 + 252));
        window().topMenu()->toolsToggle()->click();
        QCOMPARE(started->control<QWidget>("ToolsPanel")->x(), 772 + 568);
        window().resize(MainWindow::kDescribedSize);
        settle();
        QCOMPARE(started->control<QWidget>("ToolsPanel")->x(), 772);
        window().topMenu()->toolsToggle()->click();
        QCOMPARE(started->control<QWidget>("ToolsPanel")->x(), -772);
    }

    // A window smaller than the described size scrolls its content: the status bar is reached.
    void aSmallerWindowScrollsToTheStatusBar()
    {
        window().resize(kSmall);
        settle();
        QCOMPARE(window().size(), kSmall);
        QScrollArea* scroller = window().scroller();
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        QCOMPARE(window().content()->height(), MainWindow::kDescribedSize.height());
        QStatusBar* bar = window().statusBar();
        const QRect seen(QPoint(0, 0), scroller->viewport()->size());
        auto barInView = [&] {
            return QRect(bar->mapTo(scroller->viewport(), QPoint(0, 0)), bar->size());
        };
        QVERIFY(!seen.contains(barInView()));
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        settle();
        QVERIFY(seen.contains(barInView()));
        // The detail windows' manager lies on the window, over the content, in sight.
        QVERIFY(window().rect().contains(started->control<QWidget>("bsMnPanMain")->geometry()));
        // The wider window still gives its width to the data.
        QCOMPARE(started->control<QWidget>("DBGrid1")->width(), 1010 + scroller->viewport()->width() - 1032);
    }

    // No widget of the top menu lies over a strip of tabs, at any size, and every caption of
    // every strip is whole.
    void theTopMenuCoversNoTabStrip()
    {
        for (const QSize size : {MainWindow::kDescribedSize, kBig, kSmall}) {
            window().resize(size);
            settle();
            QList<QRect> menu;
            for (QWidget* w : window().topMenu()->findChildren<QWidget*>())
                if (w->isVisible()) menu << globalRect(w);
            menu << globalRect(window().topMenu());
            int strips = 0;
            everyPage(window(), [&](QWidget*) {
                for (QTabBar* bar : window().findChildren<QTabBar*>()) {
                    if (!bar->isVisible()) continue;
                    ++strips;
                    for (int t = 0; t < bar->count(); ++t) {
                        const QRect tab(bar->mapToGlobal(bar->tabRect(t).topLeft()), bar->tabRect(t).size());
                        for (const QRect& m : menu)
                            QVERIFY2(!tab.intersects(m), qPrintable(QStringLiteral("%1 (%6) at %2x%3: %4 over %5")
                                                                        .arg(bar->tabText(t))
                                                                        .arg(size.width())
                                                                        .arg(size.height())
                                                                        .arg(QDebug::toString(m), QDebug::toString(tab),
                                                                             nameOf(bar->parentWidget()))));
                        // Whole: inside its strip and as wide as its caption.
                        QVERIFY2(bar->rect().contains(bar->tabRect(t)), qPrintable(bar->tabText(t)));
                        QVERIFY2(bar->tabRect(t).width() >= bar->fontMetrics().horizontalAdvance(bar->tabText(t)),
                                 qPrintable(bar->tabText(t)));
                        QVERIFY2(bar->parentWidget()->rect().contains(bar->geometry()), qPrintable(bar->tabText(t)));
                    }
                }
            });
            QVERIFY(strips > 0);
            // The browser's strip of page tabs as well.
            window().showTab(5);
            settle();
            const QRect pageTabs = globalRect(started->control<QWidget>("forBRMenu"));
            for (const QRect& m : menu) QVERIFY(!pageTabs.intersects(m));
            window().showTab(0);
        }
    }

private:
    MainWindow& window() { return started->window(); }
    std::unique_ptr<testviews::StartedWindow> started;
};

int main(int argc, char** argv)
{
    // The fantasy import page shows its browser when its sub-tab is shown.
    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    // The program's look: its font sets the widths of the tabs' captions.
    AppLook::apply(app);
    WindowRoomTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_room.moc"
