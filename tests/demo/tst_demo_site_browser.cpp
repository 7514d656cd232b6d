// The demo's web site in the embedded browser, served on 127.0.0.1 as ./run.sh serves it: the
// team page address of the browser tab lands on the team's page with its portraits drawn, and
// the portal front page opens.
#include "data/TeamPageAddress.h"
#include "demo/DemoPortraits.h"
#include "demo/DemoSite.h"
#include "support/DemoLeagues.h"
#include "support/PageServer.h"
#include "web/WebEngineSetup.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace zorvex;

class DemoSiteBrowserTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testrefresh::PageServer> server;
    QString here; // the server's address in place of the one the demo names

    QString onServer(const QString& address) const { return here + address.mid(DemoSite::kServer.size()); }
    // Loads the address and waits until a page titled `title` has finished loading.
    static bool loads(QWebEngineView& view, const QString& address, const QString& title)
    {
        view.load(QUrl(address));
        return QTest::qWaitFor([&] { return view.title() == title && !view.page()->isLoading(); }, 30000);
    }
    static QVariant evaluate(QWebEngineView& view, const QString& script)
    {
        QVariant result;
        bool done = false;
        view.page()->runJavaScript(script, [&](const QVariant& value) { result = value, done = true; });
        QTest::qWaitFor([&] { return done; }, 10000);
        return result;
    }

private slots:
    void initTestCase()
    {
        const testdemo::BuiltDemo& demo = testdemo::demoFor(QDate(2026, 12, 12), 1);
        server = std::make_unique<testrefresh::PageServer>(DemoSite::folder(demo.root));
        QString error;
        QVERIFY2(server->start(&error), qPrintable(error));
        here = server->baseUrl();
        if (here.endsWith('/')) here.chop(1);
    }

    void theTeamPageAddressLandsOnTheTeamsPageWithItsPortraits()
    {
        QWebEngineView view;
        view.resize(900, 700);
        view.show();
        QVERIFY(loads(view, onServer(TeamPageAddress::of(DemoSite::teamPagesBase("NBA"), "Golden State")), "Golden State"));
        QCOMPARE(view.url().path(), "/" + DemoSite::teamPagesPath("NBA") + "/gsw.html");
        // Every roster row has its portrait, loaded and at its size.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, "Array.from(document.images).filter(i => i.complete && i.naturalWidth == " +
                                                    QString::number(DemoPortraits::kWidth) + ").length")
                                      .toInt(),
                                  evaluate(view, "document.querySelectorAll('table.roster tr').length - 1").toInt(), 10000);
        QVERIFY(evaluate(view, "document.images.length").toInt() >= 8);
    }

    void thePortalAndTheInjuryReportOpen()
    {
        QWebEngineView view;
        view.resize(900, 700);
        view.show();
        QVERIFY(loads(view, onServer(DemoSite::portalAddress("WNBA")), "WNBA scores and news"));
        QVERIFY(loads(view, onServer(DemoSite::injuryAddress("NBA")), "NBA injury report"));
        QVERIFY(evaluate(view, "document.querySelectorAll('table.injuries tr').length").toInt() > 1);
    }
};

int main(int argc, char** argv)
{
    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    DemoSiteBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demo_site_browser.moc"
