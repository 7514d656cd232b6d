// The league import against a small fantasy site served by python3 -m http.server on
// 127.0.0.1, read through the sub-tab's own browser: a league of twelve teams, cut names, bench
// players, a second import under the same name, a league behind a login page.
#include "app/Shell.h"
#include "fantasy/FantasyImportPage.h"
#include "support/PageServer.h"
#include "support/StartedWindow.h"
#include "support/TinyHttpServer.h"
#include "web/WebEngineSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

using namespace zorvex;
using zorvex::testrefresh::PageServer;
using zorvex::testviews::StartedWindow;
using zorvex::testviews::TinyHttpServer;

class FantasyImportTest : public QObject {
    Q_OBJECT

private:
    PageServer server;
    std::unique_ptr<StartedWindow> w;

    void writeFile(const QString& path, const QString& html) const
    {
        const QString file = QDir(server.folder()).filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(html.toUtf8());
    }
    // Team page t of league 777: the team selector, then the roster; the first player of team
    // t is 1000 + t (first + t on a changed league), the last two sit on the bench.
    void writeLeague(int teams, int first = 1000) const
    {
        for (int t = 1; t <= teams; ++t) {
            QString page = "<html><body><select>";
            for (int o = 1; o <= teams; ++o)
                page += QString("<option value=\"%1\"%2>%3</option>")
                            .arg(o)
                            .arg(o == t ? " selected" : "")
                            .arg(o == 3 ? "Bob's Extraordinarily Long Team" : QString("Team %1").arg(o));
            page += "</select><table>";
            const QStringList places{"PG", "C", "Util", "BN", "BN"};
            for (int p = 0; p < places.size(); ++p)
                page += QString("<tr><td>%1</td><td><a href=\"/fantasy/nba/players/%2\">Player</a></td></tr>")
                            .arg(places[p])
                            .arg(first + t + 100 * p);
            writeFile(QString("fantasy/nba/777/%1/index.html").arg(t), page + "</table></body></html>");
        }
    }
    QString site() const { return server.baseUrl() + "/fantasy"; }
    QStringList storedTeams(const QString& prefix) const
    {
        const ResultSet rs = w->session().database().read().query(QStringList{
            "Select Distinct TName from fan", "Where Left(TName," + QString::number(prefix.size()) + ") = '" + prefix + "'",
            "Order by TName"});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) out << rs.value(r, 0).toString();
        return out;
    }
    QStringList members(const QString& team) const
    {
        const ResultSet rs = w->session().database().read().query(
            QStringList{"Select TPlayer, TPOS from fan", "Where TName = '" + team + "'"});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) out << rs.value(r, 0).toString() + rs.value(r, 1).toString();
        return out;
    }
    void import(const QString& address, const QString& league)
    {
        w->control<QLineEdit>("sEdit7")->setText(address);
        w->control<QLineEdit>("sEdit8")->setText(league);
        w->control<QPushButton>("sButton10")->click();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        writeFile("fantasy/nba/index.html", "<html><body><a href=\"/fantasy/nba/777\">League 777</a></body></html>");
        writeFile("fantasy/nba/777/index.html", "<html><body><h1>League 777</h1></body></html>");
        writeFile("fantasy/nba/888/1/index.html",
                  "<html><body><h1>There was a problem with your request.</h1><a href=\"/nba/players/5\">x</a></body></html>");
    }

    void init()
    {
        writeLeague(12);
        w = std::make_unique<StartedWindow>();
        w->execute("UPDATE settings SET A3 = '" + site() + "' WHERE Name = 'srv'");
        QVERIFY(w->start());
    }
    void cleanup() { w.reset(); }

    void browsingIntoALeagueFillsItsAddress()
    {
        w->control<QPushButton>("sButton11")->click();
        auto* page = w->window().findChild<FantasyImportPage*>("TabSheet33");
        QVERIFY(page);
        QWebEngineView* browser = page->browser();
        QCOMPARE(browser->objectName(), QString("WebBrowser4"));
        QTRY_VERIFY_WITH_TIMEOUT(browser->url().toString().contains("/fantasy/nba"), 20000);
        QVERIFY(w->control<QLineEdit>("sEdit7")->text().isEmpty());  // the start page is no league
        browser->setUrl(QUrl(server.baseUrl() + "/fantasy/nba/777/4"));
        QTRY_COMPARE_WITH_TIMEOUT(w->control<QLineEdit>("sEdit7")->text(), site() + "/nba/777", 20000);
    }

    void twelveTeamsWithCutNamesAndBenches()
    {
        QSignalSpy gauge(w->control<QProgressBar>("sGauge5"), &QProgressBar::valueChanged);
        import(site() + "/nba/777", "Lg");
        QCOMPARE(w->notifier().takeLines(), QStringList({"MESSAGE: Обновление завершено!"}));
        const QStringList teams = storedTeams("[Lg]");
        QCOMPARE(teams.size(), 12);
        QVERIFY(teams.contains("[Lg] Bobs Extraordinarily"));  // 21 characters, then the apostrophe goes
        QVERIFY(teams.contains("[Lg] Team 12"));
        QCOMPARE(members("[Lg] Team 1"), QStringList({"1001", "1101", "1201", "1301b", "1401b"}));
        // Pages 1 to 13 were read (13 had no team): the gauge stopped at 81 before 100.
        QCOMPARE(gauge.size(), 14);
        QCOMPARE(gauge.at(12).at(0).toInt(), 81);
        QCOMPARE(gauge.at(13).at(0).toInt(), 100);
        // The choosers know the new teams.
        QVERIFY(w->control<QComboBox>("MTCB")->findText("[Lg] Team 5") >= 0);
        QVERIFY(w->control<QComboBox>("MTCB3")->findText("[Lg] Team 5") >= 0);

        // The same league again under the same name replaces its teams.
        writeLeague(12, 5000);
        import(site() + "/nba/777", "Lg");
        QCOMPARE(storedTeams("[Lg]").size(), 12);
        QCOMPARE(members("[Lg] Team 1"), QStringList({"5001", "5101", "5201", "5301b", "5401b"}));
        // ... and under another name it adds a second copy.
        import(site() + "/nba/777", "Lg2");
        QCOMPARE(storedTeams("[Lg2]").size(), 12);
        QCOMPARE(storedTeams("[Lg]").size(), 12);
    }

    void aLoginPageStopsAndKeepsTheOldTeams()
    {
        w->session().database().write().execute(QString("Insert Into fan Values('[Lg] Old Team', 101, '')"));
        import(site() + "/nba/888", "Lg");
        QCOMPARE(w->notifier().takeLines(),
                 QStringList({"MESSAGE: Залогинетесь на !Yahoo для просмотра этой лиги, нажав кнопку \"Выбрать лигу\"!",
                              "MESSAGE: Обновление завершено!"}));
        QCOMPARE(storedTeams("[Lg]"), QStringList({"[Lg] Old Team"}));
        QCOMPARE(w->control<QProgressBar>("sGauge5")->value(), 100);
    }

    void aPageThatNeverComesStopsAtTheTimeLimit()
    {
        TinyHttpServer silent;
        silent.setSilent(true);
        QVERIFY(silent.start());
        const QString slowSite = silent.base() + "fantasy";
        w->session().database().write().execute("UPDATE settings SET A3 = '" + slowSite + "' WHERE Name = 'srv'");
        w->window().findChild<FantasyImportPage*>("TabSheet33")->setPageTimeout(1500);
        import(slowSite + "/nba/777", "Lg");
        QCOMPARE(w->notifier().takeLines(),
                 QStringList({"MESSAGE: " + FantasyImportPage::kSlowPageMessage + slowSite + "/nba/777/1",
                              "MESSAGE: Обновление завершено!"}));
        QVERIFY(storedTeams("[Lg]").isEmpty());

        // The next import, on the site that answers, reads its league whole.
        w->session().database().write().execute("UPDATE settings SET A3 = '" + site() + "' WHERE Name = 'srv'");
        import(site() + "/nba/777", "Lg");
        QCOMPARE(storedTeams("[Lg]").size(), 12);
    }

    void aWrongAddressOrNoNameChangesNothing()
    {
        import(server.baseUrl() + "/elsewhere/nba/777", "Lg");
        import(site() + "/nba/777", "");
        const QString message = "MESSAGE: Введен некорректный адрес лиги или не введено название лиги для записи! ";
        QCOMPARE(w->notifier().takeLines(), QStringList({message, message}));
        QVERIFY(storedTeams("[Lg]").isEmpty());
    }
};

int main(int argc, char** argv)
{
    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    FantasyImportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fantasy_import.moc"
