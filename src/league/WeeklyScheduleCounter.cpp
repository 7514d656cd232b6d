/*
 * Counts each team's games per Monday-to-Sunday week of a season and returns them as one result
 * set built in SQL. teamSlots reads the team list first and fixes the column order. count then
 * reads the season's game dates and queries home and away counts for each week. It folds them into
 * a quoted line per slot, makes each week a constant select, and runs the Union of those selects
 * on the same read connection.
 */
#include "league/WeeklyScheduleCounter.h"

#include "data/Connection.h"
#include "data/DisplayFormat.h"
#include "data/QueryHelpers.h"
#include "data/SqlText.h"

#include <QHash>
#include <map>

namespace zorvex {

QString WeeklyScheduleCounter::teamCode(const QString& name)
{
    static const std::map<QString, QString> exceptions{
        {"Golden State", "GST"}, {"LA Clippers", "LAC"}, {"LA Lakers", "LAL"}, {"New Jersey", "NJN"},
        {"New Orleans", "NOR"},  {"New York", "NYK"},    {"San Antonio", "SAS"},
    };
    const auto found = exceptions.find(name);
    // Lookup is exact. Any other name takes its first three letters in upper case, e.g. "Boston"
    // becomes "BOS".
    return found != exceptions.end() ? found->second : name.left(3).toUpper();
}

QDate WeeklyScheduleCounter::firstMonday(const QDate& start)
{
    // A Wednesday (3) moves back 2 days; a Monday stays put.
    return start.addDays(1 - start.dayOfWeek());  // Monday = 1 ... Sunday = 7
}

int WeeklyScheduleCounter::weekCount(const QDate& firstMonday, const QDate& lastGame)
{
    const qint64 days = firstMonday.daysTo(lastGame);
    // A last game 13 days after the first Monday gives 13/7 = 1, so 2 weeks. A last game before
    // that Monday still yields 1.
    return days < 0 ? 1 : int(days / 7) + 1;
}

QStringList WeeklyScheduleCounter::legendLines(const std::vector<TeamSlot>& teams, int perLine)
{
    QStringList lines;
    QStringList line;
    for (const TeamSlot& slot : teams) {
        line << slot.code + " - " + slot.name;
        // The size is checked after each append, so every full line holds exactly perLine slots. A
        // perLine of zero or less never matches, so all slots end up on one line.
        if (int(line.size()) == perLine) {
            lines << line.join(QLatin1Char(','));
            line.clear();
        }
    }
    if (!line.isEmpty()) lines << line.join(QLatin1Char(','));
    return lines;
}

// "ts01" gives "01", which the texts compare unquoted with Season.
QString WeeklyScheduleCounter::seasonNumber(const SeasonContext& season) { return season.SeasonTeamTable.mid(2, 2); }

QStringList WeeklyScheduleCounter::teamListText()
{
    return {"Select TNAME from db1", "Where CONFERENCE <> -1", "Order by TNAME"};
}

QStringList WeeklyScheduleCounter::startDateText(const QString& seasonNumber)
{
    // Date order makes the first row the first game and the last row the last game, as count reads
    // them.
    return {"Select GDate from sched", "Where Season =" + seasonNumber, "Order by GDate"};
}

QStringList WeeklyScheduleCounter::weekGamesText(const QString& seasonNumber, const QDate& monday, bool home)
{
    // Between is inclusive, so the range covers Monday through the Sunday six days later.
    return {"Select TNAME, Count(*) from sched,db1",
            "Where sched.Season =" + seasonNumber,
            home ? QStringLiteral("And BTADR = HTeamADR") : QStringLiteral("And BTADR = ATeamADR"),
            "And sched.GDate between " + DateToODBC(monday) + " and " + DateToODBC(monday.addDays(6)),
            "Group by TNAME",
            "Order by TNAME"};
}

QStringList WeeklyScheduleCounter::weeksText(const QList<QStringList>& weekLines)
{
    QStringList lines;
    for (int w = 0; w < weekLines.size(); ++w) {
        // Union goes only between selects, never before the first one.
        if (w > 0) lines << "Union";
        lines << weekLines[w];
    }
    return lines;
}

QStringList WeeklyScheduleCounter::weekLine(int week, const QDate& monday, const QString& counts)
{
    // Each week is a row of constants: the week number, the Monday as quoted display text, then
    // the counts. Reading sched with Gkey = 1 yields one row per game carrying that key. Distinct
    // week numbers keep Union from merging weeks.
    return {"Select " + QString::number(week) + " as Week," + SqlText::quote(DisplayFormat::date(monday)) + " as Day,",
            counts, "from sched", "Where Gkey = 1"};
}

QString WeeklyScheduleCounter::countsLine(const std::vector<TeamSlot>& teams, const ResultSet& home,
                                          const ResultSet& away)
{
    // Games per team name, home and away added; teams of the results without a slot (the
    // all-star team) are left out, and a slot without a row counts 0.
    QHash<QString, qint64> games;
    // Home and away rows add into the same per-name total.
    for (const ResultSet* rows : {&home, &away})
        for (int r = 0; r < rows->rowCount(); ++r) games[rows->value(r, 0).toString()] += rows->value(r, 1).toInt();
    QStringList counts;
    // One value per slot, in slot order, so the columns line up with the slots. A slot missing
    // from both results counts 0.
    for (const TeamSlot& slot : teams) counts << SqlText::quote(QString::number(games.value(slot.name)));
    return counts.join(QLatin1Char(','));
}

std::vector<WeeklyScheduleCounter::TeamSlot> WeeklyScheduleCounter::teamSlots(const CodeOf& codeOf)
{
    const ResultSet list = read_.query(teamListText());
    std::vector<TeamSlot> teams;
    // The list is name-ordered, so the cap keeps the first kMaxTeams names alphabetically.
    for (int r = 0; r < list.rowCount() && r < kMaxTeams; ++r) {
        const QString name = list.value(r, 0).toString();
        teams.push_back({name, codeOf ? codeOf(name) : teamCode(name)});
    }
    return teams;
}

ResultSet WeeklyScheduleCounter::count(const SeasonContext& season, const std::vector<TeamSlot>& teams,
                                       const std::function<void(int)>& progress)
{
    const QString number = seasonNumber(season);
    const ResultSet start = read_.query(startDateText(number));
    // Without games or slots no week queries run and the result is empty.
    if (start.isEmpty() || teams.empty()) return {};
    QDate monday = firstMonday(start.value(0, 0).toDate());
    const int weekTotal = weekCount(monday, start.value(start.rowCount() - 1, 0).toDate());
    QList<QStringList> weeks;
    for (int w = 1; w <= weekTotal; ++w) {
        const ResultSet home = read_.query(weekGamesText(number, monday, true));
        const ResultSet away = read_.query(weekGamesText(number, monday, false));
        weeks << weekLine(w, monday, countsLine(teams, home, away));
        // Integer percent: 23 weeks give 4 after week 1 and 100 after the last week.
        if (progress) progress(100 * w / weekTotal);
        monday = monday.addDays(7);
    }
    return read_.query(weeksText(weeks));
}

} // namespace zorvex
