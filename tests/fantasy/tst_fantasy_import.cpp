// The league import against a small fantasy site served by python3 -m http.server on
// 127.0.0.1, read through the sub-tab's own browser: a league of twelve teams, cut names, bench
// players, a second import under the same name, a league behind a login page. Then pages as a
// careless or hostile site sends them (a link without an id, a long id, no team chosen, a
// reference in a name, a redirect to another host, too many links, a player on two teams), and
// a league switched while a page is still on its way.
#include "app/Shell.h"
#include "program/TopMenuPanel.h"
#include "data/Connection.h"
#include "data/LeagueDatabase.h"
#include "fantasy/FantasyImportPage.h"
#include "models/FantasyLeagueImport.h"
#include "support/HeldPageServer.h"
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
#include <sqlite3.h>

using namespace zorvex;
using zorvex::testrefresh::HeldPageServer;
using zorvex::testrefresh::PageServer;
using zorvex::testviews::StartedWindow;
using zorvex::testviews::TinyHttpServer;

// Each test gets a freshly started window from init, and cleanup drops it. One file server serves
// the whole run, and a few tests bring small servers of their own.
class FantasyImportTest : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase. Pages written into its folder stay there for every later test.
    PageServer server;
    std::unique_ptr<StartedWindow> w;

    // Creates any missing folders and truncates the file, so a rewritten page replaces an older,
    // longer one completely. A failing QVERIFY here leaves only this helper, not the calling test.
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
        // Worked for t = 1: the rows are PG 1001, C 1101, Util 1201, BN 1301, BN 1401. Team 3
        // always carries a long name with an apostrophe, to exercise the cut. Only option t is
        // marked selected, and that is how a page names its own team. No page is written beyond
        // the last team.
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
            // Each page is an index.html in folder t, so the address /fantasy/nba/777/t serves it.
            writeFile(QString("fantasy/nba/777/%1/index.html").arg(t), page + "</table></body></html>");
        }
    }
    // The address written into the srv setting in init; league addresses in the tests are built on
    // it.
    QString site() const { return server.baseUrl() + "/fantasy"; }
    // Counts a team only when its first prefix.size() characters equal the prefix. For example,
    // "[Lg2] Team 1" starts with "[Lg2", which is not "[Lg]", so a second league never counts
    // toward the first. The query goes through the session, so it sees the league open now.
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
        // Joins id and position into one string, so "1301b" is player 1301 on the bench and a bare
        // id is a player outside it.
        const ResultSet rs = w->session().database().read().query(
            QStringList{"Select TPlayer, TPOS from fan", "Where TName = '" + team + "'"});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) out << rs.value(r, 0).toString() + rs.value(r, 1).toString();
        return out;
    }
    // Every fan row of a league's file, "TName|TPlayer|TPOS", in stored order.
    QStringList fanRows(const QString& league) const
    {
        // Opens the league's file directly instead of going through the session, so a league that
        // is not open can be checked too.
        Connection read(LeagueDatabase::filePath(w->fixture().root(), league), Connection::Mode::ReadOnly);
        const ResultSet rs = read.query(QString("Select TName, TPlayer, TPOS from fan"));
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.value(r, 0).toString() + "|" + rs.value(r, 1).toString() + "|" + rs.value(r, 2).toString();
        return out;
    }
    // SQLite's own check of a league's file: "ok" when nothing in it is damaged.
    QString integrity(const QString& league) const
    {
        // The result stays "cannot open" unless both the open and the first step succeed. Finalize
        // and close run on every path: both accept a null handle, and a failed sqlite3_open_v2 can
        // still leave a handle that must be closed.
        sqlite3* raw = nullptr;
        QString result = "cannot open";
        if (sqlite3_open_v2(LeagueDatabase::filePath(w->fixture().root(), league).toUtf8().constData(), &raw,
                            SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            sqlite3_finalize(statement);
        }
        sqlite3_close(raw);
        return result;
    }
    // Keeps every row that does not start with the tag, so the tests can compare everything an
    // import must not touch.
    static QStringList withoutTag(const QStringList& rows, const QString& tag)
    {
        QStringList out;
        for (const QString& row : rows)
            if (!row.startsWith(tag)) out << row;
        return out;
    }
    // The league file copied, consistent, as league WNBA.
    void copyLeagueAsWnba() const
    {
        // The folder of the new league must exist before VACUUM INTO can write its file there.
        // VACUUM INTO writes a full, consistent copy of the NBA database under the WNBA path.
        QVERIFY(QDir(w->fixture().root()).mkpath("Data [WNBA]"));
        sqlite3* raw = nullptr;
        QCOMPARE(sqlite3_open(LeagueDatabase::filePath(w->fixture().root(), "NBA").toUtf8().constData(), &raw), SQLITE_OK);
        const QByteArray copy = "VACUUM INTO '" + LeagueDatabase::filePath(w->fixture().root(), "WNBA").toUtf8() + "'";
        const int rc = sqlite3_exec(raw, copy.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        QCOMPARE(rc, SQLITE_OK);
    }
    // A team page: the selector with the team chosen (or none), then one row per player link.
    static QString teamPage(const QString& name, const QStringList& links, bool selected = true)
    {
        // Option 0 is never selected. Option 1 carries the team name and is selected unless
        // selected is false, which gives a page that names no team.
        QString page = QString("<html><body><select><option value=\"0\">Other</option><option value=\"1\"%1>%2</option>"
                               "</select><table>")
                           .arg(selected ? " selected" : "", name);
        for (const QString& link : links)
            page += QString("<tr><td>PG</td><td><a href=\"/fantasy/nba/players/%1\">Player</a></td></tr>").arg(link);
        return page + "</table></body></html>";
    }
    void import(const QString& address, const QString& league)
    {
        // The tests read messages and rows right after this call, so they rely on the click
        // returning only once the import has finished.
        w->control<QLineEdit>("sEdit7")->setText(address);
        w->control<QLineEdit>("sEdit8")->setText(league);
        w->control<QPushButton>("sButton10")->click();
    }

private slots:
    void initTestCase()
    {
        QString error;
        // Started once. The pages written here are the league list, the start page of league 777,
        // and a page of league 888 whose error heading the import treats as a login page.
        QVERIFY2(server.start(&error), qPrintable(error));
        writeFile("fantasy/nba/index.html", "<html><body><a href=\"/fantasy/nba/777\">League 777</a></body></html>");
        writeFile("fantasy/nba/777/index.html", "<html><body><h1>League 777</h1></body></html>");
        writeFile("fantasy/nba/888/1/index.html",
                  "<html><body><h1>There was a problem with your request.</h1><a href=\"/nba/players/5\">x</a></body></html>");
    }

    void init()
    {
        // Rewritten before every test with the default ids, because one test rewrites it with
        // 5000. The site address goes into settings before the window is started.
        writeLeague(12);
        w = std::make_unique<StartedWindow>();
        w->execute("UPDATE settings SET A3 = '" + site() + "' WHERE Name = 'srv'");
        QVERIFY(w->start());
    }
    void cleanup() { w.reset(); }

    void browsingIntoALeagueFillsItsAddress()
    {
        // The browser opens on the league list, which fills no address. Moving to team page 4 of
        // league 777 fills in the league address without the team number.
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
        // Counts every progress change during the first import, so the number of read pages can be
        // checked below.
        QSignalSpy gauge(w->control<QProgressBar>("sGauge5"), &QProgressBar::valueChanged);
        import(site() + "/nba/777", "Lg");
        QCOMPARE(w->notifier().takeLines(), QStringList({"MESSAGE: Обновление завершено!"}));
        const QStringList teams = storedTeams("[Lg]");
        QCOMPARE(teams.size(), 12);
        QVERIFY(teams.contains("[Lg] Bobs Extraordinarily"));  // 21 characters, then the apostrophe goes
        QVERIFY(teams.contains("[Lg] Team 12"));
        // Page order is kept, and the two bench rows carry the "b" position.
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
        // Still twelve teams, not twenty-four, and Team 1 now holds 5001 to 5401. The second
        // import removed the first one's teams before storing its own.
        QCOMPARE(storedTeams("[Lg]").size(), 12);
        QCOMPARE(members("[Lg] Team 1"), QStringList({"5001", "5101", "5201", "5301b", "5401b"}));
        // ... and under another name it adds a second copy.
        import(site() + "/nba/777", "Lg2");
        // A different tag adds twelve more teams, and the "[Lg]" count below shows that the first
        // copy stayed whole.
        QCOMPARE(storedTeams("[Lg2]").size(), 12);
        QCOMPARE(storedTeams("[Lg]").size(), 12);
    }

    void aLoginPageStopsAndKeepsTheOldTeams()
    {
        // An existing team under the tag, which the refused league must leave in place.
        w->session().database().write().execute(QString("Insert Into fan Values('[Lg] Old Team', 101, '')"));
        import(site() + "/nba/888", "Lg");
        // The refused league gives a message of its own before the usual finish message.
        QCOMPARE(w->notifier().takeLines(),
                 QStringList({"MESSAGE: Залогинетесь на !Yahoo для просмотра этой лиги, нажав кнопку \"Выбрать лигу\"!",
                              "MESSAGE: Обновление завершено!"}));
        QCOMPARE(storedTeams("[Lg]"), QStringList({"[Lg] Old Team"}));
        // The gauge still ends at 100 when the league is refused.
        QCOMPARE(w->control<QProgressBar>("sGauge5")->value(), 100);
    }

    void aPageThatNeverComesStopsAtTheTimeLimit()
    {
        // This server accepts requests but never answers. With a 1500 ms limit, the first team
        // page times out, its address appears in the message, and nothing is stored.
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

    // Each case: the team pages 1.. of league 777 ("REDIRECT" sends the browser to another
    // host), the rows stored under [Lg] afterwards ("name|id|pos" in stored order) and the
    // messages ("%SITE%" the site, "%OTHER%" the other host). The league starts with one old
    // [Lg] team, which a refused page keeps.
    void pagesAsAHostileOrCarelessSiteSendsThem_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("messages");
        const QString done = "MESSAGE: Обновление завершено!";
        const QString page1 = "%SITE%/nba/777/1";
        const QString page2 = "%SITE%/nba/777/2";
        // "news" has no digits, so it is dropped and counted in a note appended to the finish
        // message.
        QTest::newRow("a player link without digits is skipped and counted")
            << QStringList{teamPage("Team 1", {"101", "news", "102"})}
            << QStringList{"[Lg] Team 1|101|", "[Lg] Team 1|102|"}
            << QStringList{done + "\nСтраница " + page1 + ": пропущено ссылок на игрока без номера: 1."};
        // A seven-digit id is stored whole, not cut short.
        QTest::newRow("an id of seven digits is read whole")
            << QStringList{teamPage("Team 1", {"1234567", "101"})}
            << QStringList{"[Lg] Team 1|1234567|", "[Lg] Team 1|101|"} << QStringList{done};
        // Page 2 names no team, so the whole import is refused. Even Team 1 from page 1 is not
        // stored, and the old team stays.
        QTest::newRow("a page with no selected team is refused by its address")
            << QStringList{teamPage("Team 1", {"101"}), teamPage("Team 2", {"201"}, false)}
            << QStringList{"[Lg] Old Team|101|"}
            << QStringList{"MESSAGE: " + FantasyLeagueImport::noSelectedTeamMessage(page2, "Lg"), done};
        // The entity "&amp;" is stored as the plain "&".
        QTest::newRow("a reference in a team name is read as the browser shows it")
            << QStringList{teamPage("Rock &amp; Roll", {"101"})} << QStringList{"[Lg] Rock & Roll|101|"}
            << QStringList{done};
        // Page 2 answers with a redirect to the other server. The league is refused, the old team
        // stays, and the other server's own page is never fetched.
        QTest::newRow("a redirect to another host is not followed")
            << QStringList{teamPage("Team 1", {"101"}), "REDIRECT"} << QStringList{"[Lg] Old Team|101|"}
            << QStringList{"MESSAGE: " + FantasyLeagueImport::otherHostMessage(page2, "%OTHER%/fantasy/nba/777/2", "Lg"),
                           done};
        QStringList many;
        QStringList manyRows;
        // 300 links (5001 to 5300), of which only the first kMaxLinks are expected as rows. The
        // note text says 100, so it must agree with that constant.
        for (int i = 0; i < 300; ++i) {
            many << QString::number(5001 + i);
            if (i < FantasyLeagueImport::kMaxLinks) manyRows << QString("[Lg] Many|%1|").arg(5001 + i);
        }
        QTest::newRow("three hundred player links: the first hundred, said")
            << QStringList{teamPage("Many", many)} << manyRows
            << QStringList{done + "\nСтраница " + page1 + ": прочитаны только первые 100 ссылок на игроков, остальные "
                                                           "пропущены."};
        // Worked: Team 1's links 101, 104, 104 give two rows, because the repeat within one team
        // is dropped. Player 104 is still stored again under Team 2.
        QTest::newRow("the last player of one team is the first of the next")
            << QStringList{teamPage("Team 1", {"101", "104", "104"}), teamPage("Team 2", {"104", "201"})}
            << QStringList{"[Lg] Team 1|101|", "[Lg] Team 1|104|", "[Lg] Team 2|104|", "[Lg] Team 2|201|"}
            << QStringList{done};
    }

    void pagesAsAHostileOrCarelessSiteSendsThem()
    {
        QFETCH(QStringList, pages);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, messages);
        TinyHttpServer site;
        TinyHttpServer other;
        QVERIFY(site.start());
        QVERIFY(other.start());
        // The other server's address is spelled with localhost and its own port, and every
        // redirect points there.
        const QString siteBase = site.base() + "fantasy";
        const QString otherBase = "http://localhost:" + QString::number(other.serverPort());
        // Data row t feeds team page t + 1. A "REDIRECT" entry becomes a 302 whose last field is
        // the target on the other server.
        for (int t = 0; t < pages.size(); ++t) {
            const QString path = QString("/fantasy/nba/777/%1").arg(t + 1);
            if (pages[t] == "REDIRECT")
                site.setAnswer(path, {302, "text/html", "<html>moved</html>", (otherBase + path).toUtf8()});
            else
                site.setAnswer(path, {200, "text/html; charset=utf-8", pages[t].toUtf8()});
        }
        // Serves a real team page on the other server. If the redirect were followed, an
        // "Elsewhere" team with 999 would appear, and requestCount would not be 0.
        other.setAnswer("/fantasy/nba/777/2", {200, "text/html", teamPage("Elsewhere", {"999"}).toUtf8()});
        w->session().database().write().execute("UPDATE settings SET A3 = '" + siteBase + "' WHERE Name = 'srv'");
        // The old team is added before taking the snapshot. The tag filter leaves it out of the
        // snapshot, so the snapshot holds only what the import must not touch.
        w->session().database().write().execute(QString("Insert Into fan Values('[Lg] Old Team', 101, '')"));
        const QStringList before = withoutTag(fanRows("NBA"), "[Lg]");
        // A long limit, so a slow machine does not turn a case into a timeout message.
        w->window().findChild<FantasyImportPage*>("TabSheet33")->setPageTimeout(15000);

        import(siteBase + "/nba/777", "Lg");

        QStringList expected;
        // The placeholders become the real addresses, which are known only once the servers have
        // started.
        for (QString m : messages) expected << m.replace("%SITE%", siteBase).replace("%OTHER%", otherBase);
        QCOMPARE(w->notifier().takeLines(), expected);
        QStringList stored;
        for (const QString& row : fanRows("NBA"))
            if (row.startsWith("[Lg]")) stored << row;
        QCOMPARE(stored, rows);
        // Nothing outside the import's tag changed, and the other host was never asked.
        QCOMPARE(withoutTag(fanRows("NBA"), "[Lg]"), before);
        QCOMPARE(other.requestCount(), 0);
        // Whatever a case does, the file must pass SQLite's check, the gauge must reach 100, and
        // the start button must be enabled again.
        QCOMPARE(integrity("NBA"), QString("ok"));
        QCOMPARE(w->control<QProgressBar>("sGauge5")->value(), 100);
        QVERIFY(w->control<QPushButton>("sButton10")->isEnabled());
    }

    void aLeagueChosenWhileAPageLoadsLeavesTheImportInItsLeague()
    {
        // The copy is taken before "[Lg] Old Team" is inserted, so WNBA holds only its own "[Lg]
        // Keep Me" under the tag.
        copyLeagueAsWnba();
        // Both leagues have a team under the import's tag; only the league the import started
        // in may lose it.
        w->session().database().write().execute(QString("Insert Into fan Values('[Lg] Old Team', 101, '')"));
        {
            // Scoped so the WNBA connection is closed before the import starts.
            Connection wnba(LeagueDatabase::filePath(w->fixture().root(), "WNBA"), Connection::Mode::ReadWrite);
            wnba.execute(QString("Insert Into fan Values('[Lg] Keep Me', 7, 'b')"));
        }
        const QStringList nbaBefore = withoutTag(fanRows("NBA"), "[Lg]");
        const QStringList wnbaBefore = fanRows("WNBA");
        QVERIFY(wnbaBefore.contains("[Lg] Keep Me|7|b"));

        // Holds every request until answer() is called, so the test decides when each page
        // arrives.
        HeldPageServer held;
        const QString siteBase = held.baseUrl() + "/fantasy";
        w->session().database().write().execute("UPDATE settings SET A3 = '" + siteBase + "' WHERE Name = 'srv'");
        w->window().findChild<FantasyImportPage*>("TabSheet33")->setPageTimeout(15000);
        QString leagueWhilePage1Waited;
        connect(&held, &HeldPageServer::requestReceived, this, [&](const QString& path) {
            if (path == "/fantasy/nba/777/1") {
                // The user picks the other league while team page 1 has not come yet.
                QTimer::singleShot(0, this, [&] {
                    w->window().topMenu()->leagues()->setCurrentIndex(w->window().topMenu()->leagues()->findText("WNBA"));
                    leagueWhilePage1Waited = w->session().context().LeagueName;
                    held.answer(teamPage("Team 1", {"101", "102"}));
                });
            } else if (path == "/fantasy/nba/777/2") {
                held.answer(teamPage("Team 2", {"201"}));
            } else {
                // From page 3 on, a page with no team ends the league. Any other path gets 404.
                held.answer("<html><body>No such team</body></html>", path.contains("/nba/777/") ? 200 : 404);
            }
        });

        import(siteBase + "/nba/777", "Lg");

        // Confirms that the switch really happened before page 1 was answered.
        QCOMPARE(leagueWhilePage1Waited, QString("WNBA"));
        QCOMPARE(w->session().context().LeagueName, QString("WNBA"));
        // One message joins the finish note with the name of the league that took the teams and
        // the league open now.
        QCOMPARE(w->notifier().takeLines(),
                 QStringList({"MESSAGE: Обновление завершено!\nКоманды записаны в лигу NBA, в которой началась "
                              "загрузка (сейчас открыта лига WNBA)."}));
        // The rosters went to the league the import started in, replacing its old [Lg] team ...
        QStringList nbaLg;
        for (const QString& row : fanRows("NBA"))
            if (row.startsWith("[Lg]")) nbaLg << row;
        // Only page 1 and page 2 teams are stored, and the old NBA "[Lg]" team is gone.
        QCOMPARE(nbaLg, QStringList({"[Lg] Team 1|101|", "[Lg] Team 1|102|", "[Lg] Team 2|201|"}));
        QCOMPARE(withoutTag(fanRows("NBA"), "[Lg]"), nbaBefore);
        // ... and the league shown now has exactly the teams it had.
        QCOMPARE(fanRows("WNBA"), wnbaBefore);
        QCOMPARE(integrity("NBA"), QString("ok"));
        QCOMPARE(integrity("WNBA"), QString("ok"));
        auto* chooser = w->control<QComboBox>("MTCB");
        // The chooser follows the open league, WNBA, so it lists "Keep Me" and none of the
        // imported teams.
        QVERIFY(chooser->findText("[Lg] Keep Me") >= 0);
        QCOMPARE(chooser->findText("[Lg] Team 1"), -1);
        // The import kept reading after the switch until page 3 ended the league.
        QVERIFY(held.paths().contains("/fantasy/nba/777/3"));
    }

    void aWrongAddressOrNoNameChangesNothing()
    {
        import(server.baseUrl() + "/elsewhere/nba/777", "Lg");
        import(site() + "/nba/777", "");
        // A path outside the site and an empty league name give the same message, trailing blank
        // included, and nothing is stored.
        const QString message = "MESSAGE: Введен некорректный адрес лиги или не введено название лиги для записи! ";
        QCOMPARE(w->notifier().takeLines(), QStringList({message, message}));
        QVERIFY(storedTeams("[Lg]").isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Runs before the QApplication exists, as its name asks.
    WebEngineSetup::beforeApplication();
    QApplication app(argc, argv);
    FantasyImportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fantasy_import.moc"
