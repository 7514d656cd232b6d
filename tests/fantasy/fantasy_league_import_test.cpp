// Reading a fantasy league's team pages: addresses, the gauge, team names, bench players,
// players linked twice, the login page and the page past the last team; pages read as the
// browser shows them (references, whole ids, links without an id, no team chosen, too many
// links) and the hosts a page may be sent on to.

#include "models/FantasyLeagueImport.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

using Import = FantasyLeagueImport;

// A team page in the site's form: the team selector, then the roster (a slot, a picture link,
// a name link per player).
QString teamPage(const QString& selectedAttribute, const QString& name, const std::vector<std::pair<QString, int>>& places)
{
    // The news link to player 55555 sits before the selector, and no team built here lists 55555,
    // so links ahead of the selector are expected not to become players. The chosen option is the
    // middle one of three, so the reader has to find it by its attribute rather than by its place.
    QString page = "<html><body><a href=\"/nba/players/55555\">news</a><select><option>Other</option><option "
                   + selectedAttribute + ">" + name + "</option><option>Last</option></select><table>";
    // Each place gives two links to the same id, a picture link and a news link; the tests expect
    // one member per place, so the second link of a pair must not add the player again.
    for (const auto& [slot, id] : places)
        page += QString("<tr><td>%1</td><td><a href=\"http://x/nba/players/%2\"><img></a>"
                        "<a href=\"http://x/nba/players/%2/news\">P</a></td></tr>")
                    .arg(slot)
                    .arg(id);
    return page + "</table></body></html>";
}

TEST(FantasyLeagueImportTest, AddressesOfTheSite)
{
    const QString site = "http://127.0.0.1:8765/fantasy/";
    // Only the scheme and a trailing slash are dropped; the port and the path under the host stay,
    // and an input with no path gives the bare host.
    EXPECT_EQ(Import::siteHost(site), "127.0.0.1:8765/fantasy");
    EXPECT_EQ(Import::siteHost("http://basketball.fantasysports.yahoo.com"), "basketball.fantasysports.yahoo.com");
    // The start address is the site without its trailing slash, followed by /nba.
    EXPECT_EQ(Import::startAddress(site), "http://127.0.0.1:8765/fantasy/nba");
    struct Case {
        QString address;
        std::optional<QString> league;
    };
    // leagueAddress keeps the site, nba and the first numeric segment, drops deeper segments and
    // the query, and gives an https input back as http. It gives nullopt when nba is followed by
    // nothing, by a non-number such as players, or when the path lies outside the site.
    const Case cases[] = {
        {"http://127.0.0.1:8765/fantasy/nba/1234", "http://127.0.0.1:8765/fantasy/nba/1234"},
        {"http://127.0.0.1:8765/fantasy/nba/1234/7/", "http://127.0.0.1:8765/fantasy/nba/1234"},
        {"https://127.0.0.1:8765/fantasy/nba/42?week=3", "http://127.0.0.1:8765/fantasy/nba/42"},
        {"http://127.0.0.1:8765/fantasy/nba/", std::nullopt},
        {"http://127.0.0.1:8765/fantasy/nba/players/5", std::nullopt},
        {"http://127.0.0.1:8765/other/nba/1234", std::nullopt},
    };
    // The address is streamed so that a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(Import::leagueAddress(c.address, site), c.league) << c.address.toStdString();
    EXPECT_TRUE(Import::isLeagueAddress("http://127.0.0.1:8765/fantasy/nba/9", site));
    EXPECT_FALSE(Import::isLeagueAddress("http://127.0.0.1:8765/nba/9", site));
    // An empty site matches nothing, even an address that ends in /nba/ and a number.
    EXPECT_FALSE(Import::isLeagueAddress("anything/nba/9", ""));
    // A team page address is the league address, a slash and the team number.
    EXPECT_EQ(Import::teamPageAddress("http://h/nba/9", 12), "http://h/nba/9/12");
}

TEST(FantasyLeagueImportTest, GaugeStepsBySixteenths)
{
    // Each step adds a sixteenth of 100, rounded to a whole percent: 1 step is 6.25 and shows 6,
    // and 13 steps are 81.25 and show 81.
    EXPECT_EQ(Import::gaugePercent(1), 6);
    EXPECT_EQ(Import::gaugePercent(2), 12);  // 12.5: halves to even
    EXPECT_EQ(Import::gaugePercent(6), 38);  // 37.5
    EXPECT_EQ(Import::gaugePercent(13), 81);
    EXPECT_EQ(Import::gaugePercent(16), 100);
}

TEST(FantasyLeagueImportTest, TeamNamesAreCutAndLoseTheirApostrophes)
{
    // The name comes from the option that carries selected; the options before and after it are
    // ignored.
    EXPECT_EQ(Import::teamName(teamPage("selected", "Short", {})), "Short");
    // As the browser writes the attribute.
    EXPECT_EQ(Import::teamName(teamPage("selected=\"\"", "Short", {})), "Short");
    // Other attributes may come before selected, and the attribute's value does not matter.
    EXPECT_EQ(Import::teamName(teamPage("value=\"3\" selected=\"selected\"", "Short", {})), "Short");
    // Names are cut to 21 characters: "The Extraordinarily L" is exactly 21.
    EXPECT_EQ(Import::teamName(teamPage("selected", "The Extraordinarily Long Names", {})), "The Extraordinarily L");
    // The cut comes before the apostrophes go. The 22-character name is cut to "Dunk'n O'Neal's
    // Donut" (21 characters), and dropping three apostrophes leaves 18, so the s of Donuts is lost
    // even though the stripped name would have fit.
    EXPECT_EQ(Import::teamName(teamPage("selected", "Dunk'n O'Neal's Donuts", {})), "Dunkn ONeals Donut");
    // Without a selector the name is an empty string rather than a failure.
    EXPECT_EQ(Import::teamName("<p>no selector</p>"), "");
}

TEST(FantasyLeagueImportTest, PlayersBenchAndRepeatedLinks)
{
    // The second argument is the league's short name; each stored team name is prefixed with it in
    // brackets.
    Import reading("http://h", "MyLg");
    const auto first =
        reading.addPage(teamPage("selected", "Alpha", {{"PG", 101}, {"C", 102}, {"BN", 103}, {"BN", 104}}), "http://h/1");
    // A page with a selected team and player links is classified as a team page.
    EXPECT_EQ(first, Import::Page::Team);
    // The next team starts with the player the last one ended with (he was traded between the
    // two pages): each page is a team of its own, so he is this team's player too.
    reading.addPage(teamPage("selected=\"\"", "Beta", {{"PG", 104}, {"SG", 201}, {"BN", 123456}}), "http://h/2");
    // Both pages add a team even though player 104 appears on both.
    ASSERT_EQ(reading.teams().size(), 2u);
    const auto& alpha = reading.teams()[0];
    EXPECT_EQ(alpha.name, "[MyLg] Alpha");
    ASSERT_EQ(alpha.members.size(), 4u);
    EXPECT_EQ(alpha.members[0].player, 101);
    // Slot C is a starter; only the BN rows are marked reserve.
    EXPECT_FALSE(alpha.members[1].reserve);
    EXPECT_TRUE(alpha.members[2].reserve);
    EXPECT_TRUE(alpha.members[3].reserve);
    const auto& beta = reading.teams()[1];
    EXPECT_EQ(beta.name, "[MyLg] Beta");
    ASSERT_EQ(beta.members.size(), 3u);
    EXPECT_EQ(beta.members[0].player, 104);
    EXPECT_EQ(beta.members[1].player, 201);
    EXPECT_EQ(beta.members[2].player, 123456);  // the whole run of digits
    EXPECT_TRUE(beta.members[2].reserve);
    // Every link on both pages carries a number, so nothing is noted.
    EXPECT_TRUE(reading.notes().isEmpty());
}

TEST(FantasyLeagueImportTest, LoginPageAndPagePastTheLastTeam)
{
    Import reading("http://h", "L");
    // The problem heading outweighs the player link on the same page, so the page asks for a login
    // instead of being read as a team.
    EXPECT_EQ(reading.addPage("<h1>There was a problem with your request</h1><a href=\"/nba/players/5\">x</a>", "http://h/1"),
              Import::Page::LoginNeeded);
    // With neither a selector nor player links the page is NoTeam; neither of the two refused
    // pages adds a team.
    EXPECT_EQ(reading.addPage("<h1>404 Not Found</h1>", "http://h/1"), Import::Page::NoTeam);
    EXPECT_TRUE(reading.teams().empty());
}

// A roster of `links` player links, ids from 1001 on, each linked once.
QString manyLinks(int links)
{
    // The one selected option gives the name Many, and the links follow with no table around them.
    QString page = "<select><option selected>Many</option></select>";
    for (int i = 0; i < links; ++i) page += QString("<a href=\"/nba/players/%1\">P</a>").arg(1001 + i);
    return page;
}

TEST(FantasyLeagueImportTest, PagesAreReadAsTheBrowserShowsThem)
{
    // The notes name the page by this address, as the expected note texts show.
    const QString address = "http://h/nba/7/3";
    struct Case {
        const char* what;
        QString page;
        Import::Page kind;
        QString name;                  // the stored team's name when the page is a team
        std::vector<qint64> players;   // its players in page order
        QStringList notes;
    };
    // An unselected option comes first, so every case must pick the selected one; each case
    // appends the name text and closes the selector itself.
    const QString select = "<select><option>Other</option><option selected>";
    // &#39; decodes to an apostrophe that is then removed, &#x26; decodes to an ampersand, and a
    // bare & or the unknown &bogus; is kept as written. Each reference counts as one character
    // toward the 21-character cut. Newlines and &nbsp; collapse to single blanks and the ends are
    // trimmed, so a name made only of blanks counts as no team. A 22-digit id cannot fit a qint64
    // and is counted as skipped. More than kMaxLinks links keeps the first hundred and adds a
    // note; exactly a hundred adds none.
    const Case cases[] = {
        {"a reference in the team name is read as its character",
         select + "Rock &amp; Roll</option></select><a href=\"/nba/players/11\">x</a>", Import::Page::Team,
         "[L] Rock & Roll", {11}, {}},
        {"numeric references and an ampersand that starts none",
         select + "A&#39;s &#x26; B&C &bogus;</option></select><a href=\"/nba/players/11\">x</a>", Import::Page::Team,
         "[L] As & B&C &bogus;", {11}, {}},
        {"the name's length counts the characters shown",
         select + "&lt;&lt;Twenty &amp; One Chars&gt;&gt; and more</option></select><a href=\"/nba/players/11\">x</a>",
         Import::Page::Team, "[L] <<Twenty & One Chars>", {11}, {}},
        {"line breaks and non-breaking spaces of the source show as one blank",
         select + "\n    Night&nbsp;&nbsp;Owls\n  </option></select><a href=\"/nba/players/11\">x</a>", Import::Page::Team,
         "[L] Night Owls", {11}, {}},
        {"an id of seven digits is read whole",
         select + "T</option></select><a href=\"/nba/players/1234567\">x</a><a href=\"/nba/players/12345/news\">y</a>",
         Import::Page::Team, "[L] T", {1234567, 12345}, {}},
        {"a link without digits is skipped and counted",
         select + "T</option></select><a href=\"/nba/players/101\">a</a><a href=\"/nba/players/news\">b</a>"
                  "<a href=\"/nba/players/\">c</a><a href=\"/nba/players/102\">d</a>",
         Import::Page::Team, "[L] T", {101, 102}, {"Страница " + address + ": пропущено ссылок на игрока без номера: 2."}},
        {"an id too long for a number is skipped and counted",
         select + "T</option></select><a href=\"/nba/players/1234567890123456789012\">a</a><a href=\"/nba/players/5\">b</a>",
         Import::Page::Team, "[L] T", {5}, {"Страница " + address + ": пропущено ссылок на игрока без номера: 1."}},
        {"a page without a selected team is refused",
         "<select><option>One</option></select><a href=\"/nba/players/11\">x</a>", Import::Page::NoSelectedTeam, {}, {}, {}},
        {"a selected entry without a text is no team either",
         select + "  &nbsp; </option></select><a href=\"/nba/players/11\">x</a>", Import::Page::NoSelectedTeam, {}, {}, {}},
        {"more than a hundred links: the first hundred, and the page says so", manyLinks(300), Import::Page::Team,
         "[L] Many", {}, {"Страница " + address + ": прочитаны только первые 100 ссылок на игроков, остальные пропущены."}},
        {"exactly a hundred links need no word", manyLinks(100), Import::Page::Team, "[L] Many", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh reader for each case, so notes and teams from earlier cases do not carry over.
        Import reading("http://h", "L");
        // ASSERT ends the case when the kind differs, since the checks after it assume that kind.
        ASSERT_EQ(reading.addPage(c.page, address), c.kind);
        EXPECT_EQ(reading.notes(), c.notes);
        // Refused pages must add no team at all.
        if (c.kind != Import::Page::Team) {
            EXPECT_TRUE(reading.teams().empty());
            continue;
        }
        ASSERT_EQ(reading.teams().size(), 1u);
        EXPECT_EQ(reading.teams()[0].name, c.name);
        std::vector<qint64> players;
        for (const auto& member : reading.teams()[0].members) players.push_back(member.player);
        // The long rosters are checked by count and by their ends instead of an id list, which is
        // why their players field is left empty.
        if (c.page.startsWith("<select><option selected>Many")) {
            const int links = int(c.page.count("/nba/players/"));
            // With 300 links, min(300, kMaxLinks) is 100, and with 100 links it is also 100, so
            // both rosters keep ids 1001 to 1100.
            ASSERT_EQ(players.size(), size_t(std::min(links, Import::kMaxLinks)));
            EXPECT_EQ(players.front(), 1001);
            EXPECT_EQ(players.back(), 1000 + std::min(links, Import::kMaxLinks));
        } else {
            EXPECT_EQ(players, c.players);
        }
    }
}

TEST(FantasyLeagueImportTest, NotesNameEachPage)
{
    Import reading("http://h", "L");
    // A bare selected option without a select element is enough for a name. Page 1 has one link
    // without digits, so its note counts 1.
    reading.addPage("<option selected>A</option><a href=\"/nba/players/x\">a</a><a href=\"/nba/players/1\">a</a>", "http://h/1");
    reading.addPage("<option selected>B</option><a href=\"/nba/players/2\">a</a>", "http://h/2");
    reading.addPage("<option selected>C</option><a href=\"/nba/players/\">a</a><a href=\"/nba/players/3\">a</a>", "http://h/3");
    // Notes keep the order in which pages were added, one for each page with skipped links, each
    // naming its page; page 2 skips nothing and has no note.
    EXPECT_EQ(reading.notes(), QStringList({"Страница http://h/1: пропущено ссылок на игрока без номера: 1.",
                                            "Страница http://h/3: пропущено ссылок на игрока без номера: 1."}));
    ASSERT_EQ(reading.teams().size(), 3u);
    // The link without digits is dropped, which leaves only player 1 on the first team.
    EXPECT_EQ(reading.teams()[0].members.size(), 1u);
}

TEST(FantasyLeagueImportTest, APageIsFollowedOnlyWithinItsHost)
{
    const QUrl page("http://127.0.0.1:8765/fantasy/nba/7/1");
    struct Case {
        const char* to;
        bool same;
    };
    // A move from http to https, or to another path or query on the same host and port, is
    // allowed. A different host name (even localhost), another port, another address, a host that
    // appears only inside the path, or an address with no network host is not.
    const Case cases[] = {
        {"http://127.0.0.1:8765/fantasy/nba/7/1/", true},
        {"http://127.0.0.1:8765/login?back=/fantasy", true},
        {"https://127.0.0.1:8765/fantasy/nba/7/1", true},  // the same host, moved to https
        {"http://localhost:8765/fantasy/nba/7/1", false},
        {"http://127.0.0.1:9999/fantasy/nba/7/1", false},
        {"http://evil.example/127.0.0.1:8765/fantasy/nba/7/1", false},
        {"https://127.0.0.2:8765/", false},
        {"about:blank", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Import::sameHost(page, QUrl(c.to)), c.same) << c.to;
    // Host names compare without regard to case, and an explicit default port 443 equals no port.
    EXPECT_TRUE(Import::sameHost(QUrl("https://Site.Example/nba/1"), QUrl("https://site.example:443/nba/1/2")));
    // The reverse move, from https down to http, is refused even on the same host.
    EXPECT_FALSE(Import::sameHost(QUrl("https://site.example/nba/1"), QUrl("http://site.example/nba/1")));
}

TEST(FantasyLeagueImportTest, RefusalsNameThePageAndTheLeagueKept)
{
    // Both refusal texts embed the page address and the kept league in brackets; only this
    // containment is checked, not the wording.
    const QString noTeam = Import::noSelectedTeamMessage("http://h/nba/7/2", "Lg");
    EXPECT_TRUE(noTeam.contains("http://h/nba/7/2"));
    EXPECT_TRUE(noTeam.contains("[Lg]"));
    const QString other = Import::otherHostMessage("http://h/nba/7/2", "http://elsewhere/x", "Lg");
    EXPECT_TRUE(other.contains("http://h/nba/7/2"));
    EXPECT_TRUE(other.contains("http://elsewhere/x"));
    EXPECT_TRUE(other.contains("[Lg]"));
}

} // namespace
} // namespace zorvex
