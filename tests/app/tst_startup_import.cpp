// The start-up import of a league folder of dBase tables, with its busy indicator.
#include "app/BusyIndicator.h"
#include "app/StartupImport.h"
#include "data/LeagueDatabase.h"
#include "dbase/DbfLeagueExporter.h"
#include "support/DemoLeagues.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zorvex;

class StartupImportTest : public QObject {
    Q_OBJECT

private:
    // A data root whose "Data [NBA]" folder holds the demo league as dBase tables only.
    QString dbaseRoot(QTemporaryDir& dir)
    {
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
        connect(&watch, &QTimer::timeout, this, [&highest] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* busy = w->findChild<BusyIndicator*>("BusyIndicator")) highest = qMax(highest, busy->percent());
        });
        watch.start(0);
        const StartupImport imported = StartupImport::run(root);
        watch.stop();

        QVERIFY(imported.attempted());
        QVERIFY(!imported.failed());
        QVERIFY2(imported.note().startsWith("Data [NBA]: dBase tables imported ("), qPrintable(imported.note()));
        QVERIFY(highest > 0);
        LeagueDatabase back(root, "NBA");
        QVERIFY(back.read().query("Select count(*) from ps02").value(0, 0).toInt() > 0);
        QVERIFY2(QFile::exists(LeagueDatabase::folderPath(root, "NBA") + "/ps02.dbf"), "the dBase files stay");

        const StartupImport again = StartupImport::run(root);
        QVERIFY(!again.attempted());
        QVERIFY(again.note().isEmpty());
    }

    void aDamagedFolderIsNamedAndLeavesNoLeague()
    {
        QTemporaryDir dir;
        const QString root = dbaseRoot(dir);
        QFile::remove(LeagueDatabase::folderPath(root, "NBA") + "/fan.dbf");
        const StartupImport imported = StartupImport::run(root);
        QVERIFY(imported.attempted());
        QVERIFY(imported.failed());
        QVERIFY2(imported.note().contains("fan.dbf: is missing"), qPrintable(imported.note()));
        QVERIFY(!QFile::exists(LeagueDatabase::filePath(root, "NBA")));
    }
};

QTEST_MAIN(StartupImportTest)
#include "tst_startup_import.moc"
