// Reading a fantasy league's team pages: addresses, the gauge, team names, bench players,
// players linked twice, the login page and the page past the last team.

#include "fantasy/FantasyLeagueImport.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

using Import = FantasyLeagueImport;

// A team page in the site's form: the team selector, then the roster (a slot, a picture link,
// a name link per player).
QString teamPage(const QString& selectedAttribute, const QString& name, const std::vector<std::pair<QString, int>>& places)
{
    QString page = "<html><body><a href=\"/nba/players/55555\">news</a><select><option>Other</option><option "
                   + selectedAttribute + ">" + name + "</option><option>Last</option></select><table>";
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
    EXPECT_EQ(Import::siteHost(site), "127.0.0.1:8765/fantasy");
    EXPECT_EQ(Import::siteHost("http://basketball.fantasysports.yahoo.com"), "basketball.fantasysports.yahoo.com");
    EXPECT_EQ(Import::startAddress(site), "http://127.0.0.1:8765/fantasy/nba");
    struct Case {
        QString address;
        std::optional<QString> league;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8765/fantasy/nba/1234", "http://127.0.0.1:8765/fantasy/nba/1234"},
        {"http://127.0.0.1:8765/fantasy/nba/1234/7/", "http://127.0.0.1:8765/fantasy/nba/1234"},
        {"https://127.0.0.1:8765/fantasy/nba/42?week=3", "http://127.0.0.1:8765/fantasy/nba/42"},
        {"http://127.0.0.1:8765/fantasy/nba/", std::nullopt},
        {"http://127.0.0.1:8765/fantasy/nba/players/5", std::nullopt},
        {"http://127.0.0.1:8765/other/nba/1234", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Import::leagueAddress(c.address, site), c.league) << c.address.toStdString();
    EXPECT_TRUE(Import::isLeagueAddress("http://127.0.0.1:8765/fantasy/nba/9", site));
    EXPECT_FALSE(Import::isLeagueAddress("http://127.0.0.1:8765/nba/9", site));
    EXPECT_FALSE(Import::isLeagueAddress("anything/nba/9", ""));
    EXPECT_EQ(Import::teamPageAddress("http://h/nba/9", 12), "http://h/nba/9/12");
}

TEST(FantasyLeagueImportTest, GaugeStepsBySixteenths)
{
    EXPECT_EQ(Import::gaugePercent(1), 6);
    EXPECT_EQ(Import::gaugePercent(2), 12);  // 12.5: halves to even
    EXPECT_EQ(Import::gaugePercent(6), 38);  // 37.5
    EXPECT_EQ(Import::gaugePercent(13), 81);
    EXPECT_EQ(Import::gaugePercent(16), 100);
}

TEST(FantasyLeagueImportTest, TeamNamesAreCutAndLoseTheirApostrophes)
{
    EXPECT_EQ(Import::teamName(teamPage("selected", "Short", {})), "Short");
    // As the browser writes the attribute.
    EXPECT_EQ(Import::teamName(teamPage("selected=\"\"", "Short", {})), "Short");
    EXPECT_EQ(Import::teamName(teamPage("value=\"3\" selected=\"selected\"", "Short", {})), "Short");
    EXPECT_EQ(Import::teamName(teamPage("selected", "The Extraordinarily Long Names", {})), "The Extraordinarily L");
    EXPECT_EQ(Import::teamName(teamPage("selected", "Dunk'n O'Neal's Donuts", {})), "Dunkn ONeals Donut");
    EXPECT_EQ(Import::teamName("<p>no selector</p>"), "");
}

TEST(FantasyLeagueImportTest, PlayersBenchAndRepeatedLinks)
{
    Import reading("http://h", "MyLg");
    const auto first = reading.addPage(teamPage("selected", "Alpha", {{"PG", 101}, {"C", 102}, {"BN", 103}, {"BN", 104}}));
    EXPECT_EQ(first, Import::Page::Team);
    // The next team starts with the player the last one ended with: stored once only, as the
    // site never lists a player on two teams.
    reading.addPage(teamPage("selected=\"\"", "Beta", {{"PG", 104}, {"SG", 201}, {"BN", 123456}}));
    ASSERT_EQ(reading.teams().size(), 2u);
    const auto& alpha = reading.teams()[0];
    EXPECT_EQ(alpha.name, "[MyLg] Alpha");
    ASSERT_EQ(alpha.members.size(), 4u);
    EXPECT_EQ(alpha.members[0].player, 101);
    EXPECT_FALSE(alpha.members[1].reserve);
    EXPECT_TRUE(alpha.members[2].reserve);
    EXPECT_TRUE(alpha.members[3].reserve);
    const auto& beta = reading.teams()[1];
    EXPECT_EQ(beta.name, "[MyLg] Beta");
    ASSERT_EQ(beta.members.size(), 2u);
    EXPECT_EQ(beta.members[0].player, 201);
    EXPECT_EQ(beta.members[1].player, 12345);  // five characters after the link
    EXPECT_TRUE(beta.members[1].reserve);
}

TEST(FantasyLeagueImportTest, LoginPageAndPagePastTheLastTeam)
{
    Import reading("http://h", "L");
    EXPECT_EQ(reading.addPage("<h1>There was a problem with your request</h1><a href=\"/nba/players/5\">x</a>"),
              Import::Page::LoginNeeded);
    EXPECT_EQ(reading.addPage("<h1>404 Not Found</h1>"), Import::Page::NoTeam);
    EXPECT_TRUE(reading.teams().empty());
}

} // namespace
} // namespace zorvex
