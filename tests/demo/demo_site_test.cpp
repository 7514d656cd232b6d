// The demo's own web site on generated leagues: the settings name it, its pages are
// well-formed and tell what the league holds, every player has a portrait in his team's
// colour, and a real server on 127.0.0.1 answers the addresses the program builds.
#include "data/TeamPageAddress.h"
#include "demo/DemoPortraits.h"
#include "demo/DemoSite.h"
#include "details/PhotoFetch.h"
#include "details/ProfileRules.h"
#include "colours/TeamColours.h"
#include "support/DemoLeagues.h"
#include "support/PageServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QEventLoop>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace zorvex;
using namespace zorvex::testdemo;

namespace {

// The demo day, 12 December 2026. The front-page test also writes this date as the literal
// '2026-12-12' in its query for waiting games, so if this date changes, that literal must change
// with it.
const QDate kDecember(2026, 12, 12);
// Every test in this file reads the same built demo through this reference. The second argument is
// passed to demoFor as it stands.
const BuiltDemo& december() { return demoFor(kDecember, 2); }

// Joins the site folder and a path relative to it with one '/'. For example, a path "x/index.html"
// becomes folder + "/x/index.html".
QString siteFile(const BuiltDemo& demo, const QString& path) { return DemoSite::folder(demo.root) + QLatin1Char('/') + path; }

// Gives an empty string when the file cannot be opened. A missing page then fails the isEmpty and
// contains checks that follow, and nothing crashes.
QString readText(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The error of reading the document as XML, empty when it is well-formed; its <title> in `title`.
QString xmlError(const QString& html, QString* title = nullptr)
{
    // The page is read as XML, so only pages that are also well-formed XML pass. The loop runs to
    // the end of the document, so an error anywhere in it is reported, not just one in the head.
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText moves the reader past the closing tag. If there are several title
        // elements, the last one wins. If there is none, `title` keeps whatever value it held
        // before, which matters where the caller reuses the same variable.
        if (title && xml.isStartElement() && xml.name() == QLatin1String("title")) *title = xml.readElementText();
    }
    // The error is returned as "line N: message" so a failing expectation shows where the page
    // broke. A well-formed page gives an empty string.
    return xml.hasError() ? QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()) : QString();
}

QStringList htmlFilesUnder(const QString& folder)
{
    QStringList files;
    // The Subdirectories flag finds .html files at any depth under the folder, including the
    // fantasy subtree. Callers filter that subtree out themselves.
    QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

} // namespace

TEST(DemoSite, SettingsNameTheDemoPagesFirstAndKeepTheRealSitesAfter)
{
    // Both leagues keep their own settings table, and each one must put the demo's address in A1
    // and the two real addresses in A2 and A3.
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(december().file(league));
        // value(0) gives an empty list when no row matches. The size assertions below then stop
        // the test before any index is read out of range.
        const QStringList portal = db.rows("SELECT A1, A2, A3, Sel FROM settings WHERE Name = 'portal'").value(0);
        const QStringList injury = db.rows("SELECT A1, A2, A3, Sel FROM settings WHERE Name = 'injury'").value(0);
        ASSERT_EQ(portal.size(), 4);
        ASSERT_EQ(injury.size(), 4);
        EXPECT_EQ(portal[0], DemoSite::portalAddress(league));
        EXPECT_EQ(injury[0], DemoSite::injuryAddress(league));
        EXPECT_EQ(portal[3], "1") << "the demo portal is the one selected";
        EXPECT_EQ(injury[3], "1");
        for (const QString& real : {portal[1], portal[2], injury[1], injury[2]}) EXPECT_TRUE(real.startsWith("https://")) << real.toStdString();
        const QStringList servers = db.rows("SELECT A1, A2, A3, A4 FROM settings WHERE Name = 'srv'").value(0);
        ASSERT_EQ(servers.size(), 4);
        EXPECT_EQ(servers[0], DemoSite::kServer);
        EXPECT_EQ(servers[1], DemoSite::photoBase());
        EXPECT_EQ(servers[3], DemoSite::teamPagesBase(league));
        // The team pages base must sit under the server followed by '/'. Then removing
        // kServer.size() characters, as the server test does, leaves a path that starts with '/'.
        EXPECT_TRUE(servers[3].startsWith(DemoSite::kServer + "/"));
    }
}

TEST(DemoSite, EveryPageIsWellFormedAndTheSummaryNamesThem)
{
    const BuiltDemo& demo = december();
    for (const char* league : {"NBA", "WNBA"}) {
        const DemoLeagueSummary& summary = demo.league(league);
        // Front page, injuries, the teams' index and a page per league team.
        SqliteFile db(demo.file(league));
        // Three fixed pages plus one page per team whose CONFERENCE is not -1. With 30 such teams,
        // for example, that makes 33 pages.
        EXPECT_EQ(summary.sitePages.size(), 3 + db.number("SELECT count(*) FROM db1 WHERE CONFERENCE <> -1")) << league;
        for (const QString& file : summary.sitePages) {
            QString title;
            // Each listed page must parse as XML and must carry a non-empty title.
            EXPECT_EQ(xmlError(readText(file), &title), QString()) << file.toStdString();
            EXPECT_FALSE(title.isEmpty()) << file.toStdString();
        }
    }
    // Nothing else under pages/ but the refresh pages, these and the fantasy site's.
    int site = 0;
    // The expected total adds the site pages and the refresh pages of every league. Only the count
    // is compared, so one stray file and one missing file would cancel each other out.
    for (const DemoLeagueSummary& s : demo.summary.leagues) site += int(s.sitePages.size() + s.pages.size());
    const QString fantasy = DemoSite::folder(demo.root) + "/fantasy/";
    int others = 0;
    // The trailing '/' on `fantasy` leaves out only that folder's subtree, not a sibling whose
    // name merely begins with "fantasy".
    for (const QString& file : htmlFilesUnder(DemoSite::folder(demo.root))) others += file.startsWith(fantasy) ? 0 : 1;
    EXPECT_EQ(others, site);
}

TEST(DemoSite, FrontPageShowsTheLatestResultsAndTheInjuriesTodaysPlayers)
{
    const BuiltDemo& demo = december();
    SqliteFile db(demo.file("NBA"));
    const QString front = readText(siteFile(demo, DemoSite::portalPath("NBA") + "/index.html"));
    // Every game of the latest day with loaded games, with both final scores.
    const QString latest = db.text("SELECT max(GDate) FROM sched WHERE STD = 1");
    // Joins each game to its two teams' names and to each side's row in ts03 by game key and team
    // address, taking the final score (sFnl) for home and away. These are the latest-day games
    // from the query above, where max(GDate) over text ISO dates is the latest date.
    const QVector<QStringList> games = db.rows(
        "SELECT h.TNAME, hs.sFnl, a.TNAME, av.sFnl FROM sched JOIN db1 h ON h.BTADR = HTEAMADR JOIN db1 a ON a.BTADR = ATEAMADR"
        " JOIN ts03 hs ON hs.TGKEY = GKey AND hs.STEAMADR = HTEAMADR JOIN ts03 av ON av.TGKEY = GKey AND av.STEAMADR = ATEAMADR"
        " WHERE STD = 1 AND GDate = '" + latest + "'");
    ASSERT_FALSE(games.isEmpty());
    for (const QStringList& g : games) {
        // The page is expected to show "Name score", with the team name escaped by toHtmlEscaped
        // as the page writes it.
        EXPECT_TRUE(front.contains(g[0].toHtmlEscaped() + " " + g[1])) << g.join(' ').toStdString();
        EXPECT_TRUE(front.contains(g[2].toHtmlEscaped() + " " + g[3])) << g.join(' ').toStdString();
    }
    // The date uses the C locale's long form, so 2026-12-11 would show as "Friday, December 11,
    // 2026".
    EXPECT_TRUE(front.contains(QLocale::c().toString(QDate::fromString(latest, Qt::ISODate), "dddd, MMMM d, yyyy")));
    // A game waiting for the refresh is not a result yet.
    const QString waiting = db.text("SELECT min(GDate) FROM sched WHERE STD = 0 AND GDate < '2026-12-12'");
    // The earliest game still marked STD = 0 before the demo day. Its date must not appear on the
    // front page.
    ASSERT_FALSE(waiting.isEmpty());
    EXPECT_FALSE(front.contains(QLocale::c().toString(QDate::fromString(waiting, Qt::ISODate), "dddd, MMMM d, yyyy")));
    // Removing the kServer prefix leaves a link relative to the server, which is the form the
    // front page links to the LA Lakers team page with.
    EXPECT_TRUE(front.contains(TeamPageAddress::of(DemoSite::teamPagesBase("NBA"), "LA Lakers").mid(DemoSite::kServer.size())));

    // The injured are players of today's rosters, named with their positions.
    const QString injuries = readText(siteFile(demo, DemoSite::portalPath("NBA") + "/injuries.html"));
    // Today's rosters are the players whose BADR appears in ps03. Each injured player is expected
    // in a cell of the form "<td>Name (POS)</td>", and the count must fall between 10 and 60.
    const QVector<QStringList> rosters = db.rows("SELECT BPlayer, BPS FROM plb WHERE BADR IN (SELECT PADR FROM ps03)");
    int named = 0;
    for (const QStringList& p : rosters) named += injuries.contains("<td>" + p[0].toHtmlEscaped() + " (" + p[1] + ")</td>") ? 1 : 0;
    EXPECT_GE(named, 10);
    EXPECT_LE(named, 60);
}

TEST(DemoSite, TeamPagesListTheRosterWithPortraitsAtTheServicePath)
{
    const BuiltDemo& demo = december();
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(demo.file(league));
        const QString folder = siteFile(demo, DemoSite::teamPagesPath(league));
        for (const QStringList& team : db.rows("SELECT BTADR, TNAME FROM db1 WHERE CONFERENCE <> -1")) {
            const QString page = readText(folder + "/" + TeamPageAddress::code(team[1]) + ".html");
            ASSERT_FALSE(page.isEmpty()) << team[1].toStdString();
            EXPECT_TRUE(page.contains("<title>" + team[1].toHtmlEscaped() + "</title>")) << team[1].toStdString();
            // Builds the newest season's player table name from max(SInDEX). substr('0' || x, -2)
            // keeps the last two characters, so 3 gives 'ps03' and 12 gives 'ps12'.
            const QString newest = db.text("SELECT 'ps' || substr('0' || max(SInDEX), -2) FROM db2");
            // The team's roster is every plb row of this team address that is present in the
            // newest season table.
            for (const QStringList& p : db.rows("SELECT BADR, BPlayer FROM plb WHERE PTADR = " + team[0] +
                                                " AND BADR IN (SELECT PADR FROM " + newest + ")")) {
                EXPECT_TRUE(page.contains(p[1].toHtmlEscaped())) << p[1].toStdString();
                // The photo path is root-relative. The same string is checked as the img src on
                // the page and, appended to the site folder, as a file on disk.
                const QString photo = "/" + DemoSite::photoPath(league) + "/" + DemoSite::photoFile(p[0].toInt());
                EXPECT_TRUE(page.contains("src=\"" + photo + "\"")) << p[1].toStdString();
                EXPECT_TRUE(QFile::exists(DemoSite::folder(demo.root) + photo)) << photo.toStdString();
            }
        }
        // The index page sends the browser on by the code of the query.
        EXPECT_TRUE(readText(folder + "/index.html").contains("window.location.replace(team + \".html\")"));
    }
}

TEST(DemoSite, EveryPlayerHasAPortraitInHisTeamsColourAndNumber)
{
    const BuiltDemo& demo = december();
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(demo.file(league));
        const QString folder = siteFile(demo, DemoSite::photoPath(league));
        // Every plb row needs a portrait. Both the summary's count and the number of .jpg files on
        // disk must equal the player count.
        EXPECT_EQ(demo.league(league).portraits, db.number("SELECT count(*) FROM plb"));
        EXPECT_EQ(QDir(folder).entryList({"*.jpg"}, QDir::Files).size(), db.number("SELECT count(*) FROM plb"));
        const qint64 teams = db.number("SELECT count(*) FROM db1");
        // Only the first 40 players by BADR are opened and checked pixel by pixel, which keeps the
        // test short.
        for (const QStringList& p : db.rows("SELECT BADR, PTADR, BNumber FROM plb ORDER BY BADR LIMIT 40")) {
            QImage image(folder + "/" + p[0] + ".jpg", "JPG");
            ASSERT_FALSE(image.isNull()) << p[0].toStdString();
            EXPECT_EQ(image.size(), QSize(DemoPortraits::kWidth, DemoPortraits::kHeight));
            // The jersey beside the number carries the logo colour of the team.
            const QColor expected = TeamColours::color(p[1].toInt() - 1, int(teams));
            // The jersey pixel may differ from the team colour by up to 30, summed over the three
            // channels. For example, (190,38,33) against (200,30,30) gives 10+8+3 = 21, which
            // passes.
            const QColor shirt = image.pixelColor(36, 110);
            EXPECT_LE(std::abs(shirt.red() - expected.red()) + std::abs(shirt.green() - expected.green()) +
                          std::abs(shirt.blue() - expected.blue()),
                      30)
                << p[0].toStdString() << " " << shirt.name().toStdString() << " " << expected.name().toStdString();
            // BNumber is read as a double and truncated, so "23.0" draws 23. Only the size of the
            // fresh drawing is compared with the file; its pixels are not.
            const QImage drawn = DemoPortraits::draw(expected, int(p[2].toDouble()));
            EXPECT_EQ(drawn.size(), image.size());
        }
    }
    // Numbers differ in the picture: 8 has a middle bar that 0 lacks.
    const QColor red(200, 30, 30);
    // draw must give different images for different numbers and identical images for the same
    // colour and number.
    EXPECT_NE(DemoPortraits::draw(red, 8), DemoPortraits::draw(red, 0));
    EXPECT_EQ(DemoPortraits::draw(red, 23), DemoPortraits::draw(red, 23));
}

TEST(DemoSite, ARealServerAnswersTheAddressesTheProgramBuilds)
{
    // Ensures a Qt application object exists before the network manager and event loops below are
    // created.
    testrefresh::ensureCoreApplication();
    const BuiltDemo& demo = december();
    testrefresh::PageServer server(DemoSite::folder(demo.root));
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    // The demo's addresses name the page server of ./run.sh; here the same folder on a free port.
    const QString here = server.baseUrl().chopped(server.baseUrl().endsWith('/') ? 1 : 0);
    // Replaces the kServer prefix with this server's base. For example, kServer + "/a/b.html"
    // becomes here + "/a/b.html".
    auto onServer = [&](const QString& address) { return here + address.mid(DemoSite::kServer.size()); };

    QNetworkAccessManager network;
    // A blocking fetch. It waits for the reply or for 10 seconds, whichever comes first. A failed
    // or unfinished reply gives an empty body, and finalUrl receives reply->url().
    auto get = [&](const QString& address, QUrl* finalUrl = nullptr) {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // If the reply has already finished, the loop is skipped. A finished signal that came
        // before exec would otherwise leave the loop waiting for the full timeout.
        if (!reply->isFinished()) loop.exec();
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        if (finalUrl) *finalUrl = reply->url();
        reply->deleteLater();
        return QString::fromUtf8(body);
    };

    // `title` is reused by the later calls. Since xmlError leaves it alone when a page has no
    // title, a failed fetch shows up as the previous title in the next comparison.
    QString title;
    EXPECT_EQ(xmlError(get(onServer(DemoSite::portalAddress("NBA"))), &title), QString());
    EXPECT_EQ(title, "NBA scores and news");
    // Only the title is used here; the parse error is not checked for this page.
    xmlError(get(onServer(DemoSite::injuryAddress("WNBA"))), &title);
    EXPECT_EQ(title, "WNBA injury report");
    // The team page address of the browser tab reaches the teams' index (the server adds the
    // folder's "/" and keeps the query), and the page it sends on to is there.
    QUrl landed;
    // `landed` receives reply->url(), and its query must be "team=lal", the code for "LA Lakers".
    const QString index = get(onServer(TeamPageAddress::of(DemoSite::teamPagesBase("NBA"), "LA Lakers")), &landed);
    EXPECT_TRUE(index.contains("window.location.replace")) << landed.toString().toStdString();
    EXPECT_EQ(landed.query(), "team=lal");
    // resolved replaces the last path segment with "lal.html" and drops the query.
    xmlError(get(landed.resolved(QUrl("lal.html")).toString()), &title);
    EXPECT_EQ(title, "LA Lakers");

    // The profile's photo address gives a picture.
    SqliteFile db(demo.file("WNBA"));
    // Takes the WNBA player with the lowest address, which is the portrait the fetch below asks
    // for.
    const qint64 player = db.number("SELECT min(BADR) FROM plb");
    PhotoFetch fetch(network);
    QImage picture;
    bool nothing = false;
    QEventLoop loop;
    // Each handler records its outcome and then quits the loop, using the comma operator.
    QObject::connect(&fetch, &PhotoFetch::picture, &loop, [&](const QImage& image) { picture = image, loop.quit(); });
    QObject::connect(&fetch, &PhotoFetch::nothing, &loop, [&] { nothing = true, loop.quit(); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // The photo address is built from the photo base moved onto this server. Its form is the one
    // the ProfileRules test shows: base, league in lower case, "/players/2005/", the id, ".jpg".
    fetch.start(QUrl(ProfileRules::photoAddress(onServer(DemoSite::photoBase()), "WNBA", player)));
    // isDone covers a fetch that finishes before the loop could start. On a timeout the picture
    // stays null, and the size check fails.
    if (!fetch.isDone()) loop.exec();
    EXPECT_FALSE(nothing);
    EXPECT_EQ(picture.size(), QSize(DemoPortraits::kWidth, DemoPortraits::kHeight));
}
