/*
 * Builds the texts behind the z-score pool and the pool-size setting. playerTotals sums every
 * player over the rated period, and weekMonday picks the week a run counts. freeAgentClause and
 * leagueTags work from the "[tag]" prefix of fantasy team names, while poolSizeOf and savePoolSize
 * read and write the stored size.
 */
#include "league/FantasyPoolQueries.h"

#include "data/SqlText.h"
#include "league/FantasyQueries.h"

namespace zorvex {

namespace FantasyPoolQueries {

QStringList playerTotals(const SeasonContext& season, const QString& periodClause, HomeAway arena)
{
    const QString& box = season.SeasonPlayerTable;
    QStringList lines{"Select PADR,", "Count(*) as GMS,", "Sum(Mins) as MNS,",
                      "Sum(FGM) as SFGM,", "Sum(FGA) as SFGA,", "Sum(TGM) as STGM,", "Sum(TGA) as STGA,",
                      "Sum(FTM) as SFTM,", "Sum(FTA) as SFTA,", "Sum(TREB-OREB) as SDREB,", "Sum(OREB) as SOREB,",
                      "Sum(TREB) as STREB,", "Sum(AST) as SAST,", "Sum(TO) as STO,", "Sum(STL) as SSTL,",
                      "Sum(BLK) as SBLK,", "Sum(PF) as SPF,", "Sum(PTS) as SPTS",
                      "from sched,plb,plpos,db1, " + box,
                      "Where Gkey = PGkey", "And PADR = BADR", "And PTADR = BTADR", "And BPS = PPS",
                      "And sched.Season =" + fantasySeasonNumber(season)};
    // The period clause is added as given, so an empty clause adds an empty line and the whole
    // season is summed.
    lines << periodClause;
    if (arena == HomeAway::Home) lines << "And " + box + ".PTeam = sched.HTeam";
    if (arena == HomeAway::Away) lines << "And " + box + ".PTeam = sched.ATeam";
    lines << "Group by PADR";
    return lines;
}

QDate weekMonday(const QDate& chosenDay, const QDate& today)
{
    // As the week period reads a day: Monday to Sunday, a Sunday giving the week after it.
    if (chosenDay.isValid()) return chosenDay.addDays(-(chosenDay.dayOfWeek() % 7 + 1) + 2);
    // A Monday today gives (8 - 1) % 7 = 0, so today itself. A Tuesday gives +6 and a Sunday +1,
    // each the next Monday.
    return today.addDays((8 - today.dayOfWeek()) % 7);
}

QString freeAgentClause(const QString& tag)
{
    const QString prefix = "[" + tag + "]";
    // For tag "NBA" the prefix "[NBA]" is 5 long, so team names are compared with Left(TName,5) =
    // '[NBA]'.
    return "And BADR not in (Select TPlayer from fan Where Left(TName," + SqlText::number(int(prefix.size())) +
           ") = " + SqlText::quote(prefix) + ")";
}

QStringList leagueTags(const QStringList& teamNames)
{
    QStringList tags;
    for (const QString& name : teamNames) {
        if (!name.startsWith(QLatin1Char('['))) continue;
        const int close = int(name.indexOf(QLatin1Char(']')));
        // "[]x" has close 1 and a name with no "]" has close -1, so both are skipped.
        if (close < 2) continue;  // no tag between the brackets
        const QString tag = name.mid(1, close - 1);
        if (!tags.contains(tag)) tags << tag;
    }
    return tags;
}

int poolSizeOf(const QString& stored)
{
    bool ok = false;
    const int players = stored.trimmed().toInt(&ok);
    // "1", "abc" and an empty text all give 156; " 20 " gives 20.
    return ok && players >= 2 ? players : kDefaultPoolSize;
}

QList<QStringList> savePoolSize(int players)
{
    const QString row = SqlText::quote(kPoolSettingRow);
    // Deleting before inserting leaves a single 'zpl' row however many there were.
    return {{"Delete from settings", "Where Name =" + row},
            {"Insert into settings (Name, A1)", "Values (" + row + "," + SqlText::quote(QString::number(players)) + ")"}};
}

} // namespace FantasyPoolQueries

} // namespace zorvex
