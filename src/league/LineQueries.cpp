/*
 * Builds the SQL texts of the betting-line views as lists of lines that the caller joins. The
 * standings and their game lists follow one path: seasonSpanTables picks the seasons' tables, then
 * each season's text gets the measure's expressions, the game joins, the league-only condition,
 * the rest condition and LineConditions::of, in that order. In the standings, i is the team's own
 * box-score row and j the opponent's, the row whose VTEAMADR is the team. The game lists use m and
 * n that way and keep i and j for the home and away sides. teamAverages, quarterAnalysis and
 * teamChart read only the shown season, while allSeasonHeadToHead unions one part per listed
 * table.
 */
#include "league/LineQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"
#include "league/LineConditions.h"

namespace zorvex {

using SqlText::quote;


// ---- Line standings ----------------------------------------------------------------------

namespace {

// The two sides a measure compares in each game: a is the team's side and b what it is measured
// against. A game is a win when a > b, a loss when a < b and a push when they are equal.
struct Expressions {
    QString a;
    QString b;
};

// Indexes three parallel tables with the segment, so their order must follow Segment's values 0 to
// 6. Spread adds the team's share of the line to its own points, and Total sets both teams' points
// against the total. GFora and GTotal are divided by ten, then by four for a quarter or by two for
// a half. Example: Spread with Half1 gives a = "i.sQ1+i.sQ2+GFora/10/2" and b = "j.sQ1+j.sQ2".
Expressions standingsExpressions(LineMeasure measure, Segment segment)
{
    static const char* own[] = {"i.sQ1", "i.sQ2", "i.sQ3", "i.sQ4", "i.sQ1+i.sQ2", "i.sQ3+i.sQ4", "i.sFnl"};
    static const char* other[] = {"j.sQ1", "j.sQ2", "j.sQ3", "j.sQ4", "j.sQ1+j.sQ2", "j.sQ3+j.sQ4", "j.sFnl"};
    static const char* share[] = {"/10/4", "/10/4", "/10/4", "/10/4", "/10/2", "/10/2", "/10"};
    const int s = int(segment);
    switch (measure) {
    case LineMeasure::WinLoss: return {own[s], other[s]};
    case LineMeasure::Spread: return {QString(own[s]) + "+GFora" + share[s], other[s]};
    case LineMeasure::Total: return {QString(own[s]) + "+" + other[s], QString("GTotal") + share[s]};
    }
    // Reached only for a measure outside the enum; both sides are then empty.
    return {};
}

// The condition on the days between the game (sched) and the team's previous game of the season.
// That game is the later of the team's last home game and its last away game before this one,
// each the last entry of the team's games of the season by day in an index of its own.
QStringList restCondition(const QString& teamKey, Situation rest)
{
    // Every other situation adds nothing here; LineConditions::of handles those.
    if (rest != Situation::NoRest && rest != Situation::LongRest) return {};
    // A correlated subquery over sched under its own alias, p for home and q for away, so it does
    // not clash with the outer sched. Max gives null when the team has no such earlier game.
    auto lastGame = [&](const QString& p, const QString& side) {
        return "(Select Max(" + p + ".GDate) from sched " + p + " Where " + p + "." + side + " = " + teamKey + " And "
               + p + ".Season = sched.Season And " + p + ".GDate < sched.GDate)";
    };
    const QString home = lastGame("p", "HteamADR"), away = lastGame("q", "AteamADR");
    // The day before: one of the two was on it.
    if (rest == Situation::NoRest) return {"And (sched.GDate - " + home + " = 1", " Or sched.GDate - " + away + " = 1)"};
    // Four days or more after both; Nz stands in the other for one the team has not played yet.
    return {"And sched.GDate - Nz(" + home + ", " + away + ") >= 4", "And sched.GDate - Nz(" + away + ", " + home + ") >= 4"};
}

// Games between two teams of the league: the exhibition team (conference -1) has no record in
// the line views, and its games count in no team's record there.
QStringList leagueGamesOnly()
{
    // One item per side, so a game drops when either of its teams is the exhibition team.
    return {"And sched.HteamADR In (Select x.BTADR from db1 x Where x.CONFERENCE <> -1)",
            "And sched.AteamADR In (Select y.BTADR from db1 y Where y.CONFERENCE <> -1)"};
}

// The part of a standings text that reads one season's games: its tables, the joins and every
// condition of the filters.
QStringList standingsGames(const SeasonTables& tables, LineMeasure measure, const StandingsFilter& filter,
                           const LineFilters& filters)
{
    QStringList lines;
    const QString from = "from db1,sched," + tables.team + " i," + tables.team + " j";
    // The line table is joined only when a line value is read, either by the measure through GFora
    // or GTotal or by a filter. Its join drops games that have no line row, so WinLoss standings
    // without line filters still count such games.
    const bool line = measure != LineMeasure::WinLoss || filters.readsLine();
    lines << (line ? from + "," + tables.line : from);
    // Each game gives one result row for each of its two teams, pairing that team's row i with its
    // opponent's row j.
    lines << "Where Gkey = i.TGkey" << "And Gkey = j.TGkey" << "And BTADR = i.STEAMADR" << "And BTADR = j.VTEAMADR";
    if (line) lines << "And Gkey = LGkey" << "And BTADR = LSTEAMADR";
    switch (filter.kind) {
    case StandingsFilter::Kind::AllTeams: break;
    case StandingsFilter::Kind::East: lines << "And db1.Conference = 1"; break;
    case StandingsFilter::Kind::West: lines << "And db1.Conference = 0"; break;
    case StandingsFilter::Kind::ConferenceOfTeam:
        // The subquery gives the named team's conference. It is split over several items that the
        // caller joins into one condition.
        lines << "And db1.Conference = (" << " Select Distinct(Conference)" << "from db1"
              << "Where db1.tname =" + quote(filter.team) << ")";
        break;
    }
    // HomeAway::All adds no condition.
    if (filters.homeAway == HomeAway::Home) lines << "And sched.HteamADR = BTADR";
    if (filters.homeAway == HomeAway::Away) lines << "And sched.AteamADR = BTADR";
    lines << leagueGamesOnly();
    lines << restCondition("db1.BTADR", filters.situation);
    // Here the team is the unaliased db1 and its own row is i.
    lines << LineConditions::of(filters, {"db1", "i", tables.team, tables.line});
    return lines;
}

} // namespace

// The two table lists are paired by index, so they are used only when their lengths match and the
// team list contains the shown table. Example: five seasons with the shown one at index 3. Last3
// reads indexes 1 to 3, and All reads 0 to 4, later seasons included. With the shown season at
// index 1, Last3 reads only indexes 0 and 1.
QList<SeasonTables> seasonSpanTables(const SeasonContext& season, SeasonSpan span)
{
    const QList<SeasonTables> shown{{season.SeasonTeamTable, season.SeasonLineTable}};
    const QStringList teams = splitTableList(season.AllSeasonTeamTables);
    const QStringList lines = splitTableList(season.AllSeasonLineTables);
    const qsizetype at = teams.indexOf(season.SeasonTeamTable);
    if (span == SeasonSpan::This || at < 0 || lines.size() != teams.size()) return shown;
    const qsizetype first = span == SeasonSpan::Last3 ? qMax<qsizetype>(0, at - 2) : 0;
    const qsizetype last = span == SeasonSpan::Last3 ? at : teams.size() - 1;
    QList<SeasonTables> tables;
    for (qsizetype k = first; k <= last; ++k) tables << SeasonTables{teams[k], lines[k]};
    return tables;
}

// The order matters: lineStandingsTexts takes the names of columns 2, 3, 5, 7 and 8 from this
// list. The names it writes itself for columns 1, 4 and 6 must match entries ___G, ___P and ___M.
QStringList lineStandingsFields(LineMeasure measure)
{
    const bool total = measure == LineMeasure::Total;
    return {"Team",
            "___G",
            total ? "___O" : "___W",
            total ? "___U" : "___L",
            "___P",
            total ? "_OPct" : measure == LineMeasure::Spread ? "__ATS" : "__Pct",
            "___M",
            total ? "_gScr" : measure == LineMeasure::Spread ? "__SPL" : "__Scr",
            total ? "Total" : "_oScr"};
}

// Keeps SeasonSpan::This, so lineStandingsTexts builds exactly one text and first() takes it.
QStringList lineStandings(const SeasonContext& season, LineMeasure measure, Segment segment, HomeAway homeAway,
                          const StandingsFilter& filter, Situation situation)
{
    LineFilters filters;
    filters.homeAway = homeAway;
    filters.situation = situation;
    return lineStandingsTexts(season, measure, segment, filter, filters).first();
}

QList<QStringList> lineStandingsTexts(const SeasonContext& season, LineMeasure measure, Segment segment,
                                      const StandingsFilter& filter, const LineFilters& filters)
{
    const QList<SeasonTables> parts = seasonSpanTables(season, filters.seasons);
    const Expressions e = standingsExpressions(measure, segment);
    // Abs turns each true comparison into 1, so the sum counts the games where the comparison
    // holds. The parentheses in margin subtract b's sum as a whole, as in a-(j.sQ1+j.sQ2) rather
    // than a-j.sQ1+j.sQ2.
    auto count = [&](const char* comparison) { return "Sum(Abs(" + e.a + comparison + e.b + "))"; };
    const QString margin = e.a + "-(" + e.b + ")";
    // With several seasons, each part gives sums and non-null counts instead of averages. The
    // seasons can then be added and an average rebuilt as a total of sums over a total of counts.
    if (parts.size() > 1) {
        // Each season: the team's games, wins, losses and pushes, and the sums and counts of the
        // margin and of the two sides.
        QList<QStringList> texts;
        for (const SeasonTables& part : parts) {
            QStringList lines{"Select TNAME as Team,Count(*) as G," + count(">") + " as W," + count("<") + " as L,"
                              + count("=") + " as P,Sum(" + margin + ") as M,Count(" + margin + ") as MN,Sum(" + e.a
                              + ") as A,Count(" + e.a + ") as AN,Sum(" + e.b + ") as B,Count(" + e.b + ") as BN"};
            lines << standingsGames(part, measure, filter, filters);
            lines << "Group by TNAME";
            texts << lines;
        }
        return texts;
    }
    const QStringList f = lineStandingsFields(measure);
    const QString w = count(">"), l = count("<");
    // The column names follow lineStandingsFields, so the Avg of a and of b land on the measure's
    // own labels.
    QStringList lines{"Select"};
    // The margin against the line: the team's points less the opponent's, with the team's spread
    // added against the spread; both teams' points less the line against the total. A push:
    // the segment level, on the line or on the total.
    lines << "TNAME as Team,Count(*) as ___G," + w + " as " + f[2] + "," + l + " as " + f[3] + "," + count("=")
                 + " as ___P,100*" + w + "/(" + w + "+" + l + ") as " + f[5] + ",Avg(" + margin + ") as ___M,Avg("
                 + e.a + ") as " + f[7] + ",Avg(" + e.b + ") as " + f[8];
    lines << standingsGames(parts.first(), measure, filter, filters);
    lines << "Group by TNAME";
    // Highest share of wins first, by the same ratio as the percentage column without the factor
    // 100. Pushes are left out: 6 wins, 4 losses and 2 pushes give a percentage of 60.
    lines << "Order by " + w + "/(" + w + "+" + l + ")" + " Desc";
    return {lines};
}

// Keeps SeasonSpan::This, so only one text is built and first() takes it.
QStringList standingsGameList(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway,
                              Situation situation)
{
    LineFilters filters;
    filters.homeAway = homeAway;
    filters.situation = situation;
    return standingsGameListTexts(season, team, segment, filters).first();
}

QList<QStringList> standingsGameListTexts(const SeasonContext& season, const QString& team, Segment segment,
                                          const LineFilters& filters)
{
    // Indexed by Segment, so the order must stay Q1 to Game. HF and AF are the home and away
    // points from i and j. GS is the named team's margin, its own row m less the opponent's n, and
    // GT is both teams' points. LS and LT are the segment's shares of the line and the total.
    static const char* segmentLines[] = {
        "i.SQ1 as HF,j.sQ1 as AF,GFora/10/4 as LS,(m.SQ1-(n.sQ1)) as GS, GTotal/10/4 as LT,(m.sQ1+n.sQ1) as GT",
        "i.SQ2 as HF,j.sQ2 as AF,GFora/10/4 as LS,(m.SQ2-(n.sQ2)) as GS, GTotal/10/4 as LT,(m.sQ2+n.sQ2) as GT",
        "i.SQ3 as HF,j.sQ3 as AF,GFora/10/4 as LS,(m.SQ3-(n.sQ3)) as GS, GTotal/10/4 as LT,(m.sQ3+n.sQ3) as GT",
        "i.SQ4 as HF,j.sQ4 as AF,GFora/10/4 as LS,(m.SQ4-(n.sQ4)) as GS, GTotal/10/4 as LT,(m.sQ4+n.sQ4) as GT",
        "i.sQ1+i.sQ2 as HF,j.sQ1+j.sQ2 as AF,GFora/10/2 as LS,(m.sQ1+m.sQ2-(n.sQ1+n.sQ2)) as GS, GTotal/10/2 as "
        "LT,(m.sQ1+m.sQ2+n.sQ1+n.sQ2) as GT",
        "i.SQ3+i.sQ4 as HF,j.sQ3+j.sQ4 as AF,GFora/10/2 as LS,(m.sQ3+m.sQ4-(n.sQ3+n.sQ4)) as GS, GTotal/10/2 as "
        "LT,(m.sQ3+m.sQ4+n.sQ3+n.sQ4) as GT",
        "i.SFNL as HF,j.SFNL as AF,GFora/10 as LS,(m.sFnl-n.sFnl) as GS, GTotal/10 as LT,(m.sFnl+n.sFnl) as GT",
    };
    // One text per season of the span, each without repeated rows and the latest game first.
    const QList<SeasonTables> parts = seasonSpanTables(season, filters.seasons);
    const QString select = parts.size() > 1 ? "Select Distinct " : "Select ";
    QList<QStringList> texts;
    for (const SeasonTables& part : parts) {
        const QString& ts = part.team;
        // c is the named team, on either side of the game. LSTEAMADR ties the line row to c, so LS
        // is that team's own line.
        QStringList lines{
            select + "SEASON,GKEY,GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM,",
            segmentLines[int(segment)],
            "from sched,db1 a,db1 b,db1 c," + ts + " i," + ts + " j," + ts + " m," + ts + " n," + part.line,
            "Where c.TNAME =" + quote(team),
            "And ((c.BTADR = a.BTADR) OR (c.BTADR = b.BTADR))",
            "AND c.BTADR = LSTEAMADR",
            "AND c.BTADR = m.STeamADR",
            "AND c.BTADR = n.VTeamADR",
            "And a.BTADR = HTEAMADR",
            "And b.BTADR = ATEAMADR",
            "AND a.BTADR = i.STeamADR",
            "AND b.BTADR = j.STeamADR",
            "And GKEY = i.TGKEY",
            "And GKEY = j.TGKEY",
            "And GKEY = m.TGKEY",
            "And GKEY = n.TGKEY",
            "AND GKEY = LGKEY",
        };
        if (filters.homeAway == HomeAway::Home) lines << "AND c.BTADR = a.BTADR";
        if (filters.homeAway == HomeAway::Away) lines << "AND c.BTADR = b.BTADR";
        lines << leagueGamesOnly();
        lines << restCondition("c.BTADR", filters.situation);
        // LineConditions reads the team as c and its own row as m.
        lines << LineConditions::of(filters, {"c", "m", ts, part.line});
        lines << "Order By GKEY DESC";
        texts << lines;
    }
    return texts;
}

// One select per team table. The two name tests accept either team at home, so games in both
// arrangements come back, with i and j the home and away teams' rows.
QStringList allSeasonHeadToHead(const QString& allTeamTables, const QString& leftTeam, const QString& rightTeam)
{
    const QStringList tables = splitTableList(allTeamTables);
    QStringList lines;
    for (int k = 0; k < tables.size(); ++k) {
        const QString& t = tables[k];
        lines << "Select SEASON,GKEY,GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM,i.SFNL,j.SFNL from sched,db1 a,db1 b,"
                     + t + " i," + t + " j"
              << "Where (a.TNAME =" + quote(leftTeam) + " OR a.TNAME =" + quote(rightTeam) + ")"
              << "AND (b.TNAME =" + quote(rightTeam) + " OR b.TNAME =" + quote(leftTeam) + ")"
              // The season of the part's table: its games are found through the home team's
              // games of that season, not through every game of the team's table.
              << "AND SEASON = (Select SInDEX from db2 Where STB =" + quote(t) + ")"
              << "AND GKEY = i.TGKEY"
              << "AND GKEY = j.TGKEY"
              << "And a.BTADR = i.STEAMADR"
              << "And b.BTADR = j.STEAMADR"
              << "And a.BTADR = HTEAMADR"
              << "And b.BTADR = ATEAMADR"
              << "Order By GKEY";
        // Union goes only between parts, never after the last. An empty table list gives no lines.
        if (k + 1 < tables.size()) lines << "Union";
    }
    return lines;
}

// ---- Team statistics and charts --------------------------------------------------------

QStringList teamAverages(const SeasonContext& season, HomeAway homeAway)
{
    // Shooting percentages are a ratio of averages over the same game rows, so Avg(FGM)/Avg(FGA)
    // equals total made over total attempted. No line table is joined, so games without a line row
    // count here.
    QStringList lines{
        "Select TNAME,",
        "Avg(i.SFGM)/Avg(i.SFGA)*100 as _FG, Avg(j.sFGM)/Avg(j.sFGA)*100 as oFG,",
        "Avg(i.STGM)/Avg(i.STGA)*100 as _TG, Avg(j.sTGM)/Avg(j.sTGA)*100 as oTG,",
        "Avg(i.SFTM)/Avg(i.SFTA)*100 as _FT, Avg(j.sFTM)/Avg(j.sFTA)*100 as oFT,",
        "Avg(i.sOReb) as _OR, Avg(j.sOReb) as oOR, Avg(i.sTReb) as _TR, Avg(j.sTReb) as oTR,",
        "Avg(i.sAst) as _AT, Avg(j.sAst) as oAT,",
        "Avg(i.STo) as _TO, Avg(j.sTo) as oTO,",
        "Avg(i.SStl) as _ST, Avg(j.sStl) as oST, Avg(i.SBLk) as _BL, Avg(j.sBLK) as oBL,",
        "Avg(i.SPf) as _PF, Avg(j.sPF) as oPF,",
        "Avg(i.SFnl) as _PT, Avg(j.sFnl) as oPT",
        "from sched,db1," + season.SeasonTeamTable + " i," + season.SeasonTeamTable + " j",
        "Where Gkey = i.TGkey",
        "And Gkey = j.TGkey",
        "And BTADR = i.STEAMADR",
        "And BTADR = j.VTEAMADR",
    };
    if (homeAway == HomeAway::Home) lines << "And sched.HteamADR = BTADR";
    if (homeAway == HomeAway::Away) lines << "And sched.AteamADR = BTADR";
    lines << leagueGamesOnly();
    lines << "Group by TNAME";
    return lines;
}

// Four layouts: quarters or halves, each either raw or against the line. Each quarter line ends
// with a comma, and the final-game line closes the column list before from.
QStringList quarterAnalysis(const SeasonContext& season, bool halves, bool relative, HomeAway homeAway)
{
    QStringList lines{"Select TNAME,"};
    if (!halves && !relative) {
        // arg replaces every %1 with the quarter, so q = 2 yields _Q2, oQ2, Df2 and Tt2.
        for (int q = 1; q <= 4; ++q)
            lines << QStringLiteral("Avg(i.sQ%1) as _Q%1, Avg(j.sQ%1) as oQ%1, Avg(i.sQ%1)-Avg(j.sQ%1) as Df%1, "
                                    "Avg(i.sQ%1)+Avg(j.sQ%1) as Tt%1,")
                         .arg(q);
        lines << "Avg(i.sFnl) as _Fl, Avg(j.sFnl) as oFl, Avg(i.sFnl)-Avg(j.sFnl) as DfF, Avg(i.sFnl)+Avg(j.sFnl) as TtF";
    } else if (!halves) {
        // Against the line, each quarter's margin adds a quarter of the whole-game line, and its
        // total subtracts a quarter of the game total. With GFora/10 at -6, a team averaging 28 to
        // 26 in the first quarter shows LDf1 = 2 - 1.5 = 0.5.
        for (int q = 1; q <= 4; ++q)
            lines << QStringLiteral("Avg(i.sQ%1) as _Q%1, Avg(j.sQ%1) as oQ%1, Avg(i.sQ%1)-Avg(j.sQ%1)+Avg(GFora/10/4) "
                                    "as LDf%1, Avg(i.sQ%1)+Avg(j.sQ%1)-Avg(GTotal/10/4) as LTt%1,")
                         .arg(q);
        lines << "Avg(i.sFnl) as _Fl, Avg(j.sFnl) as oFl, Avg(i.sFnl)-Avg(j.sFnl)+Avg(GFora/10) as LDfF, "
                 "Avg(i.sFnl)+Avg(j.sFnl)-Avg(GTotal/10) as LTtF";
    } else if (!relative) {
        lines << "Avg(i.sQ1+i.sQ2) as _H1, Avg(j.sQ1+j.sQ2) as oH1, Avg(i.sQ1+i.sQ2)-Avg(j.sQ1+j.sQ2) as Df1, "
                 "Avg(i.sQ1+i.sQ2)+Avg(j.sQ1+j.sQ2) as Tt1,"
              << "Avg(i.sQ3+i.sQ4) as _H2, Avg(j.sQ3+j.sQ4) as oH2, Avg(i.sQ3+i.sQ4)-Avg(j.sQ3+j.sQ4) as Df2, "
                 "Avg(i.sQ3+i.sQ4)+Avg(j.sQ3+j.sQ4) as Tt2,"
              << "Avg(i.sFnl) as _Fl, Avg(j.sFnl) as oFl, Avg(i.sFnl)-Avg(j.sFnl)  as LDfF, "
                 "Avg(i.sFnl)+Avg(j.sFnl) as LTtF";
    } else {
        lines << "Avg(i.sQ1+i.sQ2) as _H1, Avg(j.sQ1+j.sQ2) as oH1, Avg(i.sQ1+i.sQ2)-Avg(j.sQ1+j.sQ2)+Avg(GFora/10/2)  "
                 "as LDf1, Avg(i.sQ1+i.sQ2)+Avg(j.sQ1+j.sQ2)-Avg(GTotal/10/2) as LTt1,"
              << "Avg(i.sQ3+i.sQ4) as _H2, Avg(j.sQ3+j.sQ4) as oH2, Avg(i.sQ3+i.sQ4)-Avg(j.sQ3+j.sQ4)+Avg(GFora/10/2)  "
                 "as LDf2, Avg(i.sQ3+i.sQ4)+Avg(j.sQ3+j.sQ4)-Avg(GTotal/10/2) as LTt2,"
              << "Avg(i.sFnl) as _Fl, Avg(j.sFnl) as oFl, Avg(i.sFnl)-Avg(j.sFnl)+Avg(GFora/10)  as LDfF, "
                 "Avg(i.sFnl)+Avg(j.sFnl)-Avg(GTotal/10) as LTtF";
    }
    // The line table is joined in every layout, and lSTeamADR ties its row to the team.
    lines << "from sched,db1," + season.SeasonTeamTable + " i," + season.SeasonTeamTable + " j," + season.SeasonLineTable
          << "Where Gkey = i.TGkey" << "And Gkey = j.TGkey" << "And Gkey = LGkey" << "And BTADR = lSTeamADR"
          << "And BTADR = i.STEAMADR" << "And BTADR = j.VTEAMADR";
    switch (homeAway) {
    case HomeAway::All: lines << "And ((HTEAMADR = BTADR) or (ATeamADR = BTADR))"; break;
    case HomeAway::Home: lines << "And HTeamADR = BTADR"; break;
    case HomeAway::Away: lines << "And ATeamADR = BTADR"; break;
    }
    lines << leagueGamesOnly();
    lines << "Group by TNAME";
    return lines;
}

QStringList teamChart(const SeasonContext& season, const QString& team, Segment segment, HomeAway homeAway)
{
    // Indexed by Segment. The columns are the key, the segment's line and total, the team's and
    // the opponent's points, the opponent's name, the date and the team's name.
    static const char* selects[] = {
        "Select Gkey,GFORA/10/4,GTotal/10/4, i.sQ1, j.sQ1,d.TNAME, GDate, c.TNAME",
        "Select Gkey,GFORA/10/4,GTotal/10/4, i.sQ2, j.sQ2,d.TNAME, GDate, c.TNAME",
        "Select Gkey,GFORA/10/4,GTotal/10/4, i.sQ3, j.sQ3,d.TNAME, GDate, c.TNAME",
        "Select Gkey,GFORA/10/4,GTotal/10/4, i.sQ4, j.sQ4,d.TNAME, GDate, c.TNAME",
        "Select Gkey,GFORA/10/2,GTotal/10/2, i.sQ1+i.sQ2, j.sQ1+j.sQ2,d.TNAME, GDate, c.TNAME",
        "Select Gkey,GFORA/10/2,GTotal/10/2, i.sQ3+i.sQ4, j.sQ3+j.sQ4,d.TNAME, GDate, c.TNAME",
        "Select Gkey,GFORA/10,GTOTAL/10, i.sFnl, j.sFnl,d.TNAME, GDate, c.TNAME",
    };
    // d is the team that owns row j, which is the opponent's row. a and b are the home and away
    // teams, used only by the home/away filter.
    QStringList lines{
        selects[int(segment)],
        "from sched,db1 a,db1 b,db1 c,db1 d," + season.SeasonTeamTable + " i," + season.SeasonTeamTable + " j," + season.SeasonLineTable,
        "Where Gkey = i.TGkey",
        "And Gkey = j.TGkey",
        "And Gkey = LGkey",
        "And c.TNAME = " + quote(team),
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "And c.BTADR = i.STEAMADR",
        "And c.BTADR = j.VTEAMADR",
        "And c.BTADR = lsTeamADR",
        "And d.BTADR = j.STEAMADR",
    };
    if (homeAway == HomeAway::Home) lines << "And a.TNAME = " + quote(team);
    if (homeAway == HomeAway::Away) lines << "And b.TNAME = " + quote(team);
    lines << "Order by Gkey";
    return lines;
}

} // namespace zorvex
