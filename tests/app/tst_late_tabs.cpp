// The window makes a tab when it is first shown. A tab made late must show what it would have
// shown had it been made with the window: the same lists, selections, grids and buttons, after
// whatever the user did before (another season, another league, a game clicked in the calendar).
#include "app/Notifier.h"
#include "app/Shell.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "support/HandFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace zorvex;

namespace {

// What a person could read or choose in every control under root, shown or not.
QStringList stateOf(QWidget* root)
{
    QStringList lines;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty()) continue;
        QString line = name + QLatin1Char(w->isEnabled() ? '+' : '-');
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            line += QStringLiteral(" [%1] #%2").arg(items.join(u'|')).arg(box->currentIndex());
        } else if (auto* grid = qobject_cast<QTableView*>(w); grid && grid->model()) {
            const QAbstractItemModel* model = grid->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < model->columnCount(); ++c)
                    if (!grid->isColumnHidden(c)) cells << model->index(r, c).data().toString();
                line += QStringLiteral("\n  ") + cells.join(u'|');
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            line += QLatin1Char(' ') + label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            line += QLatin1Char(' ') + edit->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            line += QLatin1Char(' ') + button->text() + (button->isChecked() ? QStringLiteral(" (on)") : QString());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            line += QStringLiteral(" #%1").arg(tabs->currentIndex());
        }
        lines << line;
    }
    return lines;
}

// A window on the fixture's leagues, with its tabs made either before the start-up or only
// when asked for.
struct Window {
    Window(const QString& root, bool tabsFirst)
        : session(root), window(session, notifier)
    {
        if (tabsFirst) window.buildAllPages();
        window.startUp(QString(), QDate(2008, 1, 9));
        window.show();
    }
    QWidget* tab(int index) const { return window.pages()->widget(index); }
    QTableView* calendar() const { return window.findChild<QTableView*>(QStringLiteral("DBGridEh21")); }

    LeagueSession session;
    RecordingNotifier notifier;
    MainWindow window;
};

enum class Before { Nothing, OtherSeason, OtherLeague, CalendarClick };

// What the user does before the other tabs are made; the games tab is shown first for a click.
void doBefore(Window& w, Before before)
{
    switch (before) {
    case Before::Nothing: break;
    case Before::OtherSeason: QVERIFY(w.window.shell().selectSeason(0)); break;
    case Before::OtherLeague: QVERIFY(w.window.shell().selectLeague(QStringLiteral("WNBA"))); break;
    case Before::CalendarClick:
        w.window.showTab(2);
        QVERIFY(w.calendar());
        QVERIFY(w.calendar()->model()->rowCount() > 1);
        QTest::mouseClick(w.calendar()->viewport(), Qt::LeftButton, {},
                          w.calendar()->visualRect(w.calendar()->model()->index(1, 2)).center());
        QCOMPARE(w.calendar()->currentIndex().row(), 1);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Before)

class LateTabsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture = std::make_unique<testviews::HandFixture>();
        QVERIFY(fixture->isValid());
        // The second league is a copy of the first.
        QVERIFY(fixture->copyAsWnba());
    }
    void cleanup() { fixture.reset(); }

    void theWindowOpensWithTheShownTabAlone()
    {
        Window late(fixture->root(), false);
        QVERIFY(late.window.pages()->count() == 6);
        QVERIFY(!late.calendar());
        QVERIFY(!late.window.findChild<QWidget*>(QStringLiteral("Button100")));
        late.window.showTab(2);
        QVERIFY(late.calendar());
        QVERIFY(late.calendar()->model()->rowCount() > 0);
        QVERIFY(!late.window.findChild<QWidget*>(QStringLiteral("Button100")));
        QVERIFY(late.notifier.lines().isEmpty());
    }

    void aTabMadeLateShowsWhatItWouldHaveShown_data()
    {
        QTest::addColumn<Before>("before");
        QTest::newRow("at start") << Before::Nothing;
        QTest::newRow("after another season") << Before::OtherSeason;
        QTest::newRow("after another league") << Before::OtherLeague;
        QTest::newRow("after a game clicked in the calendar") << Before::CalendarClick;
    }

    void aTabMadeLateShowsWhatItWouldHaveShown()
    {
        QFETCH(Before, before);
        Window early(fixture->root(), true);
        doBefore(early, before);
        Window late(fixture->root(), false);
        doBefore(late, before);
        QVERIFY(late.window.buildAllPages());
        for (int tab = 0; tab < early.window.pages()->count(); ++tab) {
            const QStringList expected = stateOf(early.tab(tab));
            const QStringList actual = stateOf(late.tab(tab));
            QVERIFY2(expected.size() > 5, qPrintable(QString::number(tab)));
            for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
                QVERIFY2(actual[i] == expected[i],
                         qPrintable(QStringLiteral("tab %1:\n%2\ninstead of\n%3").arg(tab).arg(actual[i], expected[i])));
            QCOMPARE(actual.size(), expected.size());
        }
        QCOMPARE(late.notifier.lines(), early.notifier.lines());
    }

    void aTabShownWhileACommandWaitsCatchesUpAfterIt()
    {
        Window late(fixture->root(), false);
        Shell& shell = late.window.shell();
        QVERIFY(shell.runCommand([&] {
            // The command waits in an event loop of its own (a message box, a page); the user
            // shows the games tab meanwhile.
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                late.window.showTab(2);
                loop.quit();
            });
            loop.exec();
            QVERIFY(late.calendar());
            QCOMPARE(late.calendar()->model()->rowCount(), 0);
        }));
        // Nothing was refused: the tab catches up once the command is done.
        QVERIFY(late.notifier.lines().isEmpty());
        QTRY_VERIFY(late.calendar()->model()->rowCount() > 0);
        Window early(fixture->root(), true);
        QCOMPARE(stateOf(late.tab(2)), stateOf(early.tab(2)));
    }

private:
    std::unique_ptr<testviews::HandFixture> fixture;
};

QTEST_MAIN(LateTabsTest)
#include "tst_late_tabs.moc"
