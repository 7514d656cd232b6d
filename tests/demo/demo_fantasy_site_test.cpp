// The demo's fantasy site: the league import reads twelve teams of the demo's players from it.
#include "demo/DemoFantasySite.h"
#include "models/FantasyLeagueImport.h"
#include "support/DemoLeagues.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace zorvex;
using namespace zorvex::testdemo;

// Reads every team page of the NBA and the WNBA fantasy sites in the December 2026 demo through
// FantasyLeagueImport, then checks each team and member against that league's own file.
TEST(DemoFantasySite, TheImportReadsTwelveTeamsOfTheLeaguesPlayers)
{
    const BuiltDemo& demo = demoFor(QDate(2026, 12, 12), 2);
    for (const char* league : {"NBA", "WNBA"}) {
        SqliteFile db(demo.file(league));
        const QDir site(QDir(demo.root).filePath(
            QStringLiteral("pages/fantasy/nba/%1").arg(DemoFantasySite::leagueNumber(league))));
        FantasyLeagueImport reading(QStringLiteral("http://127.0.0.1:8765/fantasy"), QStringLiteral("demo"));
        int pages = 0;
        // Page files are tried from 1 upward and the loop stops at the first one that will not
        // open, so pages only counts the files numbered without a gap from 1. A missing page 5
        // ends the count at 4.
        for (int team = 1; team <= FantasyLeagueImport::kMaxTeams; ++team) {
            QFile file(site.filePath(QStringLiteral("%1/index.html").arg(team)));
            if (!file.open(QIODevice::ReadOnly)) break;
            ++pages;
            // ASSERT ends the test at the first page that the import does not take as a team page,
            // so later checks never run on a partial reading.
            ASSERT_EQ(reading.addPage(QString::fromUtf8(file.readAll()), file.fileName()), FantasyLeagueImport::Page::Team);
        }
        EXPECT_EQ(pages, DemoFantasySite::kTeams) << league;
        // One set serves every fantasy team of the league, so a player listed on two teams fails
        // as well as one listed twice on the same team.
        QSet<qint64> seen;
        for (const auto& team : reading.teams()) {
            EXPECT_TRUE(team.name.startsWith("[demo] ")) << team.name.toStdString();
            // "[demo] " is 7 characters, so the name after the prefix may have at most 21.
            EXPECT_LE(team.name.size(), 7 + 21);
            EXPECT_FALSE(team.name.contains('\''));
            ASSERT_GE(team.members.size(), size_t(DemoFantasySite::kBenchSize + 1)) << league;
            for (size_t i = 0; i < team.members.size(); ++i) {
                const auto& member = team.members[i];
                // Each member's player key must match exactly one plb row on BADR. A key of an
                // unknown player gives 0, and a doubled row gives 2.
                EXPECT_EQ(db.number(QStringLiteral("SELECT count(*) FROM plb WHERE BADR = %1").arg(member.player)), 1);
                EXPECT_FALSE(seen.contains(member.player));
                seen.insert(member.player);
                // The last three of a full roster sit on the bench.
                if (team.members.size() == size_t(DemoFantasySite::kRosterSize))
                    EXPECT_EQ(member.reserve, i >= size_t(DemoFantasySite::kRosterSize - DemoFantasySite::kBenchSize));
            }
        }
        // This is the length limit at work: "The Extraordinarily L" is exactly 21 characters, so
        // the whole name is 7 + 21 = 28.
        EXPECT_EQ(reading.teams()[8].name, "[demo] The Extraordinarily L");
        EXPECT_EQ(reading.teams()[1].name, "[demo] Dunkn Donuts");
        EXPECT_TRUE(QFile::exists(site.filePath("index.html")));
    }
    EXPECT_TRUE(QFile::exists(QDir(demo.root).filePath("pages/fantasy/nba/index.html")));
}
