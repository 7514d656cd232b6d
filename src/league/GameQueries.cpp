/*
 * Assembles the SQL lines of the games views. Every query joins the schedule to db1 twice to name
 * the home and away teams. The results-style queries also join the season's team table twice,
 * taking each side's final score and adding both sides' sOT into OT. headToHead and teamGames
 * share gameListing and differ only in the two filter lines they pass.
 */
#include "league/GameQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"

namespace zorvex {

namespace {

// whereLine must begin with Where, and andLine must continue the condition, because every fixed
// line after them starts with AND. The two lines may form one bracketed condition between them.
QStringList gameListing(const QString& seasonIndex, const QString& teamTable, const QString& whereLine,
                        const QString& andLine)
{
    // i and j reach the home and away sides through a and b, so i.SFNL is the home final and
    // j.SFNL the away final.
    return {
        "Select season,GKEY,GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM,i.SFNL,j.SFNL,i.sOT+j.sOT as OT "
        "from sched,db1 a,db1 b,"
            + teamTable + " i," + teamTable + " j",
        whereLine,
        andLine,
        "AND GKEY = i.TGKEY",
        "AND GKEY = j.TGKEY",
        "AND a.BTADR = i.STEAMADR",
        "AND b.BTADR = j.STEAMADR",
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "AND sched.Season = " + seasonIndex,
        "Order by Gkey",
    };
}

} // namespace

QStringList GameQueries::calendar(const QString& seasonIndex)
{
    return {
        "Select GKey, GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM from sched, db1 a, db1 b",
        "Where sched.Season = " + seasonIndex,
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "Order by GKey",
    };
}

QStringList GameQueries::calendarForTeam(const QString& seasonIndex, const QString& team)
{
    QStringList lines{
        "Select GKey, GDATE,a.TNAME as HTEAM,b.TNAME as ATEAM from db1 a, db1 b,sched",
        "Where sched.Season = " + seasonIndex,
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
    };
    // With a team, the first line opens a bracket and the second closes it, so the OR stays one
    // condition beside the Season filter. An empty team adds nothing and lists the whole season.
    if (!team.isEmpty()) {
        lines << "And (a.TNAME =" + SqlText::quote(team);
        lines << "or b.TNAME =" + SqlText::quote(team) + ")";
    }
    lines << "Order by Gkey";
    return lines;
}

QStringList GameQueries::seasonResults(const QString& seasonIndex, const QString& teamTable)
{
    // The team-table rows are tied directly to the home and away keys, giving the same pairing
    // that gameListing reaches through a.BTADR.
    return {
        "Select Season, GKEY,GDATE,a.TNAME,b.TNAME,i.SFNL,j.SFNL,i.sOT+j.sOT as OT from sched,db1 a,db1 b,"
            + teamTable + " i," + teamTable + " j",
        "Where GKEY = i.TGKEY",
        "And GKEY = j.TGKEY",
        "And i.STeamADR = HTEAMADR",
        "And j.STeamADR = ATEAMADR",
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "AND Season = " + seasonIndex,
        "Order by Gkey",
    };
}

QStringList GameQueries::headToHead(const QString& seasonIndex, const QString& teamTable, const QString& first,
                                    const QString& second)
{
    // Either name may be either side. With first A and second B, the home team must be A or B and
    // the away team B or A, so meetings at both arenas come in one GKEY-ordered list.
    return gameListing(seasonIndex, teamTable,
                       "Where (a.TNAME =" + SqlText::quote(first) + " OR a.TNAME =" + SqlText::quote(second) + ")",
                       "AND (b.TNAME =" + SqlText::quote(second) + " OR b.TNAME =" + SqlText::quote(first) + ")");
}

QStringList GameQueries::teamGames(const QString& seasonIndex, const QString& teamTable, const QString& team)
{
    // The bracket opened in whereLine closes in andLine, keeping the home-or-away test as a single
    // condition.
    return gameListing(seasonIndex, teamTable, "Where (a.TNAME =" + SqlText::quote(team),
                       "Or b.TNAME =" + SqlText::quote(team) + ")");
}

// There is no Order by, so the rows come in whatever order the database returns them.
QStringList GameQueries::latestSeason() { return {QStringLiteral("Select SInDEX from db2")}; }

QStringList GameQueries::dayList(const QDate& day, DayStep step)
{
    QString first;
    switch (step) {
    case DayStep::Open: first = QStringLiteral("Select GKey,GDATE,a.TNAME,b.TNAME from sched,db1 a,db1 b"); break;
    case DayStep::Prev: first = QStringLiteral("Select Gkey,GDATE,a.TNAME,b.TNAME from sched,db1 a,db1 b"); break;
    case DayStep::Next: first = QStringLiteral("Select Gkey, GDATE,a.TNAME,b.TNAME from sched,db1 a,db1 b"); break;
    }
    // No season filter is used: the date alone picks the games, and they come in GKey order.
    return {
        first,
        "Where sched.GDate =" + DateToODBC(day),
        "And a.BTADR = HTEAMADR",
        "And b.BTADR = ATEAMADR",
        "Order by GKey",
    };
}

} // namespace zorvex
