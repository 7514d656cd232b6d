// The first start of a data root without leagues: the question, the real seasons from the
// leagues' feeds (here the demo's feeds served on 127.0.0.1) or the demo leagues, and the demo
// when the feeds cannot be reached.
#include "app/Notifier.h"
#include "data/LeagueDatabase.h"
#include "demo/DemoGenerator.h"
#include "program/FirstStartLeagues.h"
#include "support/PageServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <sqlite3.h>

using namespace zorvex;

namespace {

// A fixed day, so the demo and every first start build the same seasons on every run.
const QDate kToday(2026, 7, 10);

// A number from a league file, read straight through SQLite.
qint64 number(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

} // namespace

// initTestCase builds the demo once into source and serves its pages; each test then runs the
// first start on its own empty temporary root.
class FirstStartTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir source;  // the demo whose feeds stand for the leagues' feeds
    std::unique_ptr<testrefresh::PageServer> server;
    // Collects whatever the first start writes to err, so nothing goes to the console.
    QString errors;
    QTextStream err{&errors};

    // Maps each league name to its feed path on the local server; the leagues are built from these
    // feeds.
    QMap<QString, QString> feeds() const
    {
        return {{"NBA", server->baseUrl() + "/feed/nba"}, {"WNBA", server->baseUrl() + "/feed/wnba"}};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(source.isValid());
        DemoGenerator::buildAll(source.path(), kToday, 7, 1);
        // Serves the demo's pages directory, so the demo's feeds act as the leagues' feeds.
        server = std::make_unique<testrefresh::PageServer>(source.path() + "/pages");
        QString error;
        QVERIFY2(server->start(&error), qPrintable(error));
    }

    void theRealSeasonsWhenThePersonSaysSo()
    {
        QTemporaryDir root;
        RecordingNotifier notifier;
        // The queued answer is consumed by the first-start question; true accepts the real
        // seasons.
        notifier.queueAnswer(true);
        const FirstStartLeagues::Result result = FirstStartLeagues::run(root.path(), kToday, notifier, true, err, feeds());
        QCOMPARE(result.built, FirstStartLeagues::Built::Real);
        QCOMPARE(notifier.lines().size(), 1);
        QVERIFY(notifier.lines().first().startsWith("QUESTION: Первый запуск"));
        QVERIFY2(result.note.contains("NBA: ") && result.note.contains("WNBA: "), qPrintable(result.note));
        for (const char* league : {"NBA", "WNBA"}) {
            const QString file = LeagueDatabase::filePath(root.path(), league);
            const QString demo = LeagueDatabase::filePath(source.path(), league);
            QVERIFY(QFile::exists(file));
            // Every box score of the feed's games is in; the games have the feed's keys.
            QVERIFY(number(file, "SELECT count(*) FROM sched WHERE STD = 1") > 100);
            QCOMPARE(number(file, "SELECT count(*) FROM sched WHERE GKey < 1000000"), 0);
            // The feeds come from the demo, so its count of such games is an upper bound for the
            // built file.
            QVERIFY(number(demo, "SELECT count(*) FROM sched WHERE STD = 1") >= number(file, "SELECT count(*) FROM sched WHERE STD = 1"));
        }
        // A second start asks nothing.
        const FirstStartLeagues::Result again = FirstStartLeagues::run(root.path(), kToday, notifier, true, err, feeds());
        QCOMPARE(again.built, FirstStartLeagues::Built::None);
        QCOMPARE(notifier.lines().size(), 1);
    }

    void theDemoWhenThePersonSaysNoOrNobodyIsAsked()
    {
        // The same false answer is queued both times, but it is read only when asking is on;
        // without asking nothing is shown and the demo is built directly.
        for (bool ask : {true, false}) {
            QTemporaryDir root;
            RecordingNotifier notifier;
            notifier.queueAnswer(false);
            const FirstStartLeagues::Result result = FirstStartLeagues::run(root.path(), kToday, notifier, ask, err, feeds());
            QCOMPARE(result.built, FirstStartLeagues::Built::Demo);
            QCOMPARE(notifier.lines().size(), ask ? 1 : 0);
            QVERIFY(result.note.isEmpty());
            // The demo's own keys, counted from 1.
            QCOMPARE(number(LeagueDatabase::filePath(root.path(), "NBA"), "SELECT min(GKey) FROM sched"), 1);
        }
    }

    void theDemoWhenTheFeedsCannotBeReached()
    {
        QTemporaryDir root;
        RecordingNotifier notifier;
        notifier.queueAnswer(true);
        // A free port has no listener, so both feeds fail to connect even after a yes.
        const QString nowhere = QString("http://127.0.0.1:%1").arg(testrefresh::PageServer::freePort());
        const FirstStartLeagues::Result result =
            FirstStartLeagues::run(root.path(), kToday, notifier, true, err, {{"NBA", nowhere}, {"WNBA", nowhere}});
        // The run falls back to the demo and its note reports the failed connection.
        QCOMPARE(result.built, FirstStartLeagues::Built::Demo);
        QVERIFY2(result.note.startsWith("Нет связи"), qPrintable(result.note));
        QCOMPARE(number(LeagueDatabase::filePath(root.path(), "WNBA"), "SELECT min(GKey) FROM sched"), 1);
    }
};

QTEST_MAIN(FirstStartTest)
#include "tst_first_start.moc"
