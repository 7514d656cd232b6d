// The refresh panel's public-feed source in the started window, offscreen, on the demo's WNBA
// league of one season: its feed (the demo writes one) is served on 127.0.0.1, and the league
// names no data server but the feed, so its runs start from the feed.
#include "app/Notifier.h"
#include "data/LeagueDatabase.h"
#include "demo/DemoGenerator.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "support/PageServer.h"
#include "update/RefreshPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvex;

namespace {
const QDate kToday(2026, 7, 10);
}

class RefreshPanelFeedTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;
    std::unique_ptr<testrefresh::PageServer> server;

    qint64 number(const QString& text)
    {
        LeagueDatabase database(root.path(), "WNBA");
        return database.read().query(text).value(0, 0).toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        DemoGenerator::buildLeague(root.path(), "WNBA", kToday, 42, 1);
        server = std::make_unique<testrefresh::PageServer>(root.path() + "/pages/feed/wnba");
        QString error;
        QVERIFY2(server->start(&error), qPrintable(error));
        LeagueDatabase database(root.path(), "WNBA");
        database.write().execute("Update settings Set A1 = '', A5 = '" + server->baseUrl() + "' Where Name = 'srv'");
    }

    void aLeagueOfTheFeedSyncsFromItWithItsProgress()
    {
        LeagueSession session(root.path());
        RecordingNotifier notifier;
        MainWindow window(session, notifier);
        QVERIFY(window.startUp("WNBA", kToday));
        notifier.takeLines();
        auto* panel = window.findChild<RefreshPanel*>("RefreshPanel");
        QVERIFY(panel);
        QCOMPARE(panel->sourceList()->currentIndex(), 1);
        QCOMPARE(panel->source(), RefreshPanel::Source::Feed);
        const qint64 gamesBefore = number("Select Count(*) from sched");

        window.findChild<QPushButton*>("sButton16")->click();

        const QStringList lines = notifier.takeLines();
        QVERIFY2(lines.size() == 1 && lines[0].contains("Sync: 0 new games"), qPrintable(lines.join('\n')));
        // The games played and waiting for their box score were asked for, and counted.
        QVERIFY2(window.findChild<QLabel*>("sLabel170")->text().contains(QRegularExpression("Обновлено\\s+:\\s+[1-9]")),
                 qPrintable(window.findChild<QLabel*>("sLabel170")->text()));
        QCOMPARE(number("Select Count(*) from sched"), gamesBefore);
        // Today's lines from the feed: two rows per game of the working day.
        const qint64 today = number("Select Count(*) from sched Where GDate = {d'2026-07-10'}");
        QVERIFY(today > 0);
        QCOMPARE(number("Select Count(*) from ls01, sched Where LGkey = GKey And GDate = {d'2026-07-10'}"), 2 * today);
        QVERIFY(!panel->isRunning());
        QVERIFY(window.findChild<QPushButton*>("sButton16")->isEnabled());
    }

    void aLeagueWithADataServerStartsFromTheServer()
    {
        {
            LeagueDatabase database(root.path(), "WNBA");
            database.write().execute("Update settings Set A1 = 'http://127.0.0.1:1' Where Name = 'srv'");
        }
        LeagueSession session(root.path());
        RecordingNotifier notifier;
        MainWindow window(session, notifier);
        QVERIFY(window.startUp("WNBA", kToday));
        QCOMPARE(window.findChild<RefreshPanel*>("RefreshPanel")->source(), RefreshPanel::Source::Server);
    }
};

QTEST_MAIN(RefreshPanelFeedTest)
#include "tst_refresh_panel_feed.moc"
