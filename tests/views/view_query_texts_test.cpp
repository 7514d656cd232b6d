// The query texts themselves: fixed pieces as the views write them, values quoted.

#include "league/HomeAway.h"
#include "league/ProfileQueries.h"
#include "league/FantasyQueries.h"
#include "league/GameQueries.h"
#include "league/LineQueries.h"
#include "league/PlayerStatsQueries.h"
#include "support/HandFixture.h"
#include "league/RosterQueries.h"

#include <gtest/gtest.h>

namespace zorvex::testviews {
namespace {

// The season fixture numbered 2 is shared by every test below. Its tables show in the expected
// texts as ts02, ls02 and ps02, and its index shows as Season =02.
const SeasonContext season = HandFixture::season(2);

// Each check picks one line of the returned list by index, so it also fixes where the name clause
// sits. The builders also differ in spacing: teamKey writes "= '" while the roster, game and log
// texts write "='".
TEST(ViewQueryTexts, NamesWithApostrophesAreQuotedWithTheApostropheDoubled)
{
    EXPECT_EQ(ProfileQueries::teamKey("O'Brien City")[1], "Where TNAME = 'O''Brien City'");
    EXPECT_EQ(RosterQueries::roster(season.SeasonPlayerTable, "O'Brien City", RosterQueries::Kind::Current)[16], "And TNAME ='O''Brien City'");
    EXPECT_EQ(GameQueries::headToHead(season.SeasonIndex, season.SeasonTeamTable, "Boston", "O'Brien City")[1],
              "Where (a.TNAME ='Boston' OR a.TNAME ='O''Brien City')");
    // Only the player clause at index 2 is checked here, so this shows the apostrophe doubled in a
    // player name as well as in team names.
    EXPECT_EQ(playerGameLog(season, "D.O'Dell", "O'Brien City", HomeAway::All)[2], "Where Player ='D.O''Dell'");
    // names without an apostrophe read exactly as the views wrote them
    EXPECT_EQ(GameQueries::calendarForTeam(season.SeasonIndex, "Boston").mid(4, 2),
              QStringList({"And (a.TNAME ='Boston'", "or b.TNAME ='Boston')"}));
}

// Wins and losses compare the two sides' sFnl through Sum(Abs(...)). An equal score matches
// neither comparison, so it adds to Count(*) but not to the percentage's divisor.
TEST(ViewQueryTexts, StandingsBuildWinsAndLossesFromComparisons)
{
    // The season table is passed as a plain name and appears twice in the from line, under the
    // aliases i and j.
    const QStringList text = RosterQueries::standings("ts02", 1);
    EXPECT_EQ(text[1], "'          '+TNAME as Team,Count(*),Sum(Abs(i.sFnl>j.sFnl)),Sum(Abs(i.sFnl<j.sFnl)),"
                       "100*Sum(Abs(i.sFnl>j.sFnl))/(Sum(Abs(i.sFnl>j.sFnl))+Sum(Abs(i.sFnl<j.sFnl))),"
                       "Avg(i.sFnl),Avg(j.sFnl),BTADR");
    EXPECT_EQ(text[2], "from db1,sched,ts02 i,ts02 j");
    // The sort uses the same wins-over-decided ratio as the percentage column, but without the
    // factor of 100.
    EXPECT_EQ(text[9], "Order by Sum(Abs(i.sFnl>j.sFnl))/(Sum(Abs(i.sFnl>j.sFnl))+Sum(Abs(i.sFnl<j.sFnl))) Desc");
}

TEST(ViewQueryTexts, LineStandingsAgainstTheSpreadForAHalf)
{
    const QStringList text = lineStandings(season, LineMeasure::Spread, Segment::Half1, HomeAway::Home,
                                           {StandingsFilter::Kind::ConferenceOfTeam, "Utah"});
    // w, l and p differ only in the operator. Each compares the team's first half (sQ1+sQ2) plus
    // GFora/10/2 with the opponent's first half. p, the equal case, is reported as ___P but is
    // left out of __ATS and the sort.
    const QString w = "Sum(Abs(i.sQ1+i.sQ2+GFora/10/2>j.sQ1+j.sQ2))";
    const QString l = "Sum(Abs(i.sQ1+i.sQ2+GFora/10/2<j.sQ1+j.sQ2))";
    const QString p = "Sum(Abs(i.sQ1+i.sQ2+GFora/10/2=j.sQ1+j.sQ2))";
    // The whole list is compared, so every clause and its order are fixed. The ConferenceOfTeam
    // filter becomes a subquery on the named team's conference. Home adds sched.HteamADR = BTADR,
    // and both sides of each game must have a CONFERENCE other than -1.
    EXPECT_EQ(text, QStringList({
                        "Select",
                        "TNAME as Team,Count(*) as ___G," + w + " as ___W," + l + " as ___L," + p + " as ___P,100*" + w
                            + "/(" + w + "+" + l + ") as __ATS,Avg(i.sQ1+i.sQ2+GFora/10/2-(j.sQ1+j.sQ2)) as ___M,"
                            + "Avg(i.sQ1+i.sQ2+GFora/10/2) as __SPL,Avg(j.sQ1+j.sQ2) as _oScr",
                        "from db1,sched,ts02 i,ts02 j,ls02",
                        "Where Gkey = i.TGkey",
                        "And Gkey = j.TGkey",
                        "And BTADR = i.STEAMADR",
                        "And BTADR = j.VTEAMADR",
                        "And Gkey = LGkey",
                        "And BTADR = LSTEAMADR",
                        "And db1.Conference = (",
                        " Select Distinct(Conference)",
                        "from db1",
                        "Where db1.tname ='Utah'",
                        ")",
                        "And sched.HteamADR = BTADR",
                        "And sched.HteamADR In (Select x.BTADR from db1 x Where x.CONFERENCE <> -1)",
                        "And sched.AteamADR In (Select y.BTADR from db1 y Where y.CONFERENCE <> -1)",
                        "Group by TNAME",
                        "Order by " + w + "/(" + w + "+" + l + ") Desc",
                    }));
}

TEST(ViewQueryTexts, AllSeasonUnionsHaveOnePartPerSeason)
{
    const QStringList text = allSeasonHeadToHead("ts01,ts02,ts03", "Boston", "Utah");
    // Three season tables give three Selects joined by two Union lines, and each part keeps its
    // own Order By GKEY.
    EXPECT_EQ(text.count("Union"), 2);
    EXPECT_EQ(text.count("Order By GKEY"), 3);
    EXPECT_EQ(text[0], "Select SEASON,GKEY,GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM,i.SFNL,j.SFNL from sched,db1 a,db1 b,"
                       "ts01 i,ts01 j");
    // Index 24 is where the third part's Select line stands, joining ts03 as both i and j.
    EXPECT_TRUE(text[24].endsWith("ts03 i,ts03 j"));
    // Each part ties SEASON to the db2 index whose STB is that part's own table.
    EXPECT_EQ(text[27], "AND SEASON = (Select SInDEX from db2 Where STB ='ts03')");
    // The player tables and the season tables are paired in order, so the first part joins ps01
    // with ts01. Two pairs give one Union.
    const QStringList chart = playerChart("ps01,ps02", "ts01,ts02", 101, "Denver", HomeAway::Home);
    EXPECT_EQ(chart.count("Union"), 1);
    EXPECT_TRUE(chart[0].endsWith("from sched,db1 a,db1 b,ps01,ts01 i,ts01 j"));
    // With Home, the named team's clause sits at index 9. The line after it ties the home side to
    // the player's team.
    EXPECT_EQ(chart.indexOf("And b.TNAME = 'Denver'"), 9);
    EXPECT_EQ(chart[10], "And HteamADR = PTeamADR");
}

TEST(ViewQueryTexts, FantasyMainQueryLines)
{
    const FantasyPlan plan = fantasyPlan([] {
        std::array<bool, FantasyCategoryCount> checks{};
        // Only category 13 is checked, so the score sum below has a single term.
        checks[13] = true;  // turnovers
        return checks;
    }());
    std::array<FantasyBound, FantasyCategoryCount> bounds{};
    // Both bounds are negative. The term scales -1*Avg(TO) between them: Avg(TO)=2 gives
    // (-2+3.5)/(-0.5+3.5) = 0.5, which becomes 50 after *100/1.
    bounds[13] = {-3.5, -0.5};
    FantasyOptions options;
    // With PerMinute the stat is scaled to 48 minutes. The (Avg(Mins)=0)*1 added to the divisor
    // keeps a zero-minute row from dividing by zero.
    options.base = FantasyBase::PerMinute;
    // Away adds the clause And ps02.PTeam = sched.ATeam.
    options.arena = HomeAway::Away;
    // Positions one and five become the P1 and P5 alternatives, ORed with plb.BW < 0.
    options.positions = {true, false, false, false, true};
    options.periodClause = "And GDate between{d'2008-01-04'} and {d'2008-01-10'}";
    // The number between the ! marks of each item becomes a BADR clause, and the clauses are
    // joined by OR.
    options.playerItems = QStringList{"A_!101!_", "B_!102!_"};
    // minGames feeds Having Count(*) >= 2. Each condition follows the Avg(Mins)>0 line as an AND
    // clause.
    options.minGames = 2;
    options.conditions = std::vector<FantasyCondition>{{"Avg(TO)", "<=", 2.5}};
    EXPECT_EQ(fantasyMainQuery(season, plan, options, bounds),
              QStringList({
                  "SELECT PADR,", "BPlayer,", "TNAME,", "BPS,", "Count(*) as GMS,", "Avg(Mins) as MNS,",
                  "48*(Avg(TO))/((Avg(Mins)=0)*1+Avg(Mins)),", "(0",
                  // negative bounds stay signed numbers after the minus signs
                  "+((-1*Avg(TO))-(-3.5))/((-0.5)-(-3.5))", ")*100/1", " as PFM",
                  "from sched,plb,plpos,db1, ps02", "Where Gkey = PGkey", "And PADR = BADR", "And PTADR = BTADR",
                  "And BPS = PPS", "And sched.Season =02", "And GDate between{d'2008-01-04'} and {d'2008-01-10'}",
                  "And ps02.PTeam = sched.ATeam", "And(", "(plb.BW < 0)", "OR (plpos.P1 = 1)", "OR (plpos.P5 = 1)",
                  ")", "And (", "BADR =101", " OR ", "BADR =102", ")", "Group By PADR, BPlayer, TNAME, BPS",
                  "Having Count(*) >= 2", "And Avg(Mins)>0", "AND Avg(TO)<=2.5",
              }));
}

} // namespace
} // namespace zorvex::testviews
