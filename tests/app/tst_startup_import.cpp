// The start-up import of a league folder of dBase tables, with its busy indicator, and what
// the window says when a folder cannot be imported.
#include "app/BusyIndicator.h"
#include "league/LeagueSession.h"
#include "program/MainWindow.h"
#include "app/Notifier.h"
#include "app/Shell.h"
#include "program/StartupImport.h"
#include "data/LeagueDatabase.h"
#include "dbase/DbfLeagueExporter.h"
#include "support/DemoLeagues.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvex;

// Each slot builds its own data root inside a fresh QTemporaryDir, so no test sees a league
// database or dBase files that another one left behind.
class StartupImportTest : public QObject {
    Q_OBJECT

private:
    // A data root whose "Data [NBA]" folder holds the demo league as dBase tables only.
    QString dbaseRoot(QTemporaryDir& dir)
    {
        // The demo league is read from demo.root and written as dBase tables into the NBA folder
        // under the temporary root. Only the path is returned, so the caller must keep dir alive
        // for as long as it uses that root.
        const testdemo::BuiltDemo& demo = testdemo::demoFor(QDate(2026, 12, 12), 2);
        LeagueDatabase league(demo.root, "NBA");
        DbfLeagueExporter::run(league, LeagueDatabase::folderPath(dir.path(), "NBA"), false);
        return dir.path();
    }

private slots:
    void importsTheWaitingLeagueWithTheBusyIndicator()
    {
        QTemporaryDir dir;
        const QString root = dbaseRoot(dir);
        // Watch the indicator while the import runs: it is a top-level frame of its own.
        int highest = -1;
        QTimer watch;
        // The indicator is looked up by object name under every top-level widget, and only its
        // highest percent is kept; highest stays -1 if no indicator is ever found.
        connect(&watch, &QTimer::timeout, this, [&highest] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* busy = w->findChild<BusyIndicator*>("BusyIndicator")) highest = qMax(highest, busy->percent());
        });
        // A zero-interval timer fires each time the event loop is idle, so it samples only while
        // run() lets events through.
        watch.start(0);
        const StartupImport imported = StartupImport::run(root);
        watch.stop();

        QVERIFY(imported.attempted());
        QVERIFY(!imported.failed());
        QVERIFY2(imported.note().startsWith("Data [NBA]: dBase tables imported ("), qPrintable(imported.note()));
        // A value above zero proves that progress was shown during the import, not just that the
        // indicator was built.
        QVERIFY(highest > 0);
        LeagueDatabase back(root, "NBA");
        QVERIFY(back.read().query("Select count(*) from ps02").value(0, 0).toInt() > 0);
        // The import reads the dBase folder without consuming it.
        QVERIFY2(QFile::exists(LeagueDatabase::folderPath(root, "NBA") + "/ps02.dbf"), "the dBase files stay");

        // A second run on the same root, after a successful import, attempts nothing and has
        // nothing to say.
        const StartupImport again = StartupImport::run(root);
        QVERIFY(!again.attempted());
        QVERIFY(again.note().isEmpty());
    }

    void aDamagedFolderIsNamedAndLeavesNoLeague()
    {
        QTemporaryDir dir;
        const QString root = dbaseRoot(dir);
        // Removing one table leaves the folder incomplete. The failure note names that file, and
        // no league file is created.
        QFile::remove(LeagueDatabase::folderPath(root, "NBA") + "/fan.dbf");
        const StartupImport imported = StartupImport::run(root);
        QVERIFY(imported.attempted());
        QVERIFY(imported.failed());
        QVERIFY2(imported.note().contains("fan.dbf: is missing"), qPrintable(imported.note()));
        QVERIFY(!QFile::exists(LeagueDatabase::filePath(root, "NBA")));
    }

    // Files that would hold the import for ever or fill the memory, and a truncated season
    // table: each is refused by name, the start-up ends on its own, and the window's box says
    // what stopped the import (the file once, and why), not only that the league is missing.
    void hostileFilesAreNamedInTheWindowsBox_data()
    {
        // Each row gives the file to spoil and the start of the reason expected after "file: ".
        // Only that text is matched, so the message may add details after it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link to a FIFO") << "zz.dbf" << "is a FIFO (named pipe), not a regular file";
        QTest::newRow("a link to /dev/zero") << "zz.dbf" << "is a character device, not a regular file";
        // The size is off_t(3) << 30 = 3 × 1073741824 = 3221225472 bytes, as the truncate call
        // below produces.
        QTest::newRow("a sparse table of 3 GB") << "zz.dbf" << "is 3221225472 bytes, more than the 2 GB";
        QTest::newRow("a truncated season table") << "ps02.dbf" << "the file is truncated: the header counts";
    }
    void hostileFilesAreNamedInTheWindowsBox()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString root = dbaseRoot(dir);
        const QString folder = LeagueDatabase::folderPath(root, "NBA");
        const QString path = folder + "/" + file;
        const QByteArray native = QFile::encodeName(path);
        const QString row = QTest::currentDataTag();
        // The data tag picks how the file is spoiled, so tags here must match the rows exactly;
        // any other tag falls into the truncation branch.
        if (row == "a link to a FIFO") {
            // The FIFO is made outside the league folder, and zz.dbf is a link to it. Opening it
            // for reading would block until a writer appeared.
            QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
            QVERIFY(::symlink(QFile::encodeName(dir.filePath("pipe")).constData(), native.constData()) == 0);
        } else if (row == "a link to /dev/zero") {
            QVERIFY(::symlink("/dev/zero", native.constData()) == 0);
        } else if (row == "a sparse table of 3 GB") {
            // Opening WriteOnly creates an empty file, and truncate then extends it to 3221225472
            // bytes without writing data, so the table is sparse and costs almost no disk.
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
            QVERIFY(::truncate(native.constData(), off_t(3) << 30) == 0);
        } else {
            // Cutting 50 bytes off ps02.dbf leaves fewer bytes than its header promises.
            QVERIFY(QFile::resize(path, QFileInfo(path).size() - 50));
        }

        const StartupImport imported = StartupImport::run(root);
        QVERIFY(imported.failed());
        QVERIFY2(imported.note().contains(file + ": " + reason), qPrintable(imported.note()));
        QVERIFY(!QFile::exists(LeagueDatabase::filePath(root, "NBA")));
        // Neither the league file nor a sibling with ".building" appended may be left behind.
        QVERIFY(!QFile::exists(LeagueDatabase::filePath(root, "NBA") + ".building"));

        // The real window on that data root, as the program starts it.
        LeagueSession session(root);
        // The failure is handed to the session before the window is built. The checks below expect
        // the window's box to carry that reason, with the full path, rather than a "not found"
        // text.
        imported.explainMissingLeagues(session);
        RecordingNotifier notifier;
        MainWindow window(session, notifier);
        QVERIFY(!window.startUp("NBA", QDate(2026, 12, 12)));
        const QStringList lines = notifier.lines();
        QCOMPARE(lines.size(), 1);
        const QString box = lines.first();
        QVERIFY2(box.startsWith("MESSAGE: The league NBA was not imported from its dBase tables: "), qPrintable(box));
        QVERIFY2(box.contains(path + ": " + reason), qPrintable(box));
        // The path already contains the file name, so a count of one means the name is not
        // repeated elsewhere in the box.
        QCOMPARE(box.count(file), 1);
        QVERIFY2(!box.contains("not found"), qPrintable(box));
        QVERIFY2(box.size() < path.size() + 300, qPrintable(box));
    }

    void anotherLeagueStillOpensAndTheFailedOneSaysWhyWhenChosen()
    {
        QTemporaryDir dir;
        const QString root = dbaseRoot(dir);
        const testdemo::BuiltDemo& demo = testdemo::demoFor(QDate(2026, 12, 12), 2);
        // WNBA is installed as a ready database file, so only NBA goes through the dBase import.
        QVERIFY(QDir().mkpath(LeagueDatabase::folderPath(root, "WNBA")));
        QVERIFY(QFile::copy(demo.file("WNBA"), LeagueDatabase::filePath(root, "WNBA")));
        const QString path = LeagueDatabase::folderPath(root, "NBA") + "/db2.dbf";
        QVERIFY(QFile::remove(path));
        QVERIFY(::symlink("/dev/zero", QFile::encodeName(path).constData()) == 0);

        const StartupImport imported = StartupImport::run(root);
        QVERIFY(imported.failed());
        LeagueSession session(root);
        imported.explainMissingLeagues(session);
        RecordingNotifier notifier;
        MainWindow window(session, notifier);
        // WNBA opens with no message at all, so the NBA failure stays silent until that league is
        // chosen.
        QVERIFY(window.startUp("WNBA", QDate(2026, 12, 12)));
        QVERIFY2(notifier.lines().isEmpty(), qPrintable(notifier.lines().join('\n')));
        QVERIFY(!window.shell().selectLeague("NBA"));
        QCOMPARE(notifier.lines().size(), 1);
        QVERIFY2(notifier.lines().first().contains(path + ": is a character device"), qPrintable(notifier.lines().first()));
        // The refused selection leaves the session on WNBA.
        QCOMPARE(session.context().LeagueName, QString("WNBA"));
    }
};

QTEST_MAIN(StartupImportTest)
#include "tst_startup_import.moc"
