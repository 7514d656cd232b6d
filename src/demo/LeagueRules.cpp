/*
 * Builds the rule set of each demo league and derives calendar dates and display names from it.
 * forLeague starts from the struct's defaults and overrides them only for "WNBA". The date helpers
 * step forward a day at a time from fixed anchor dates, and the name helpers branch on
 * seasonCrossesYear.
 */
#include "demo/LeagueRules.h"

namespace zorvex {

LeagueRules LeagueRules::forLeague(const QString& league)
{
    LeagueRules rules;
    rules.league = league;
    if (league == QLatin1String("WNBA")) {
        rules.quarterMinutes = 10;
        rules.rosterSize = 12;
        rules.mostPlayed = 12;
        rules.teamPoints = 82.0;
        rules.quarterSigma = 4.6;
        rules.homeEdge = 2.5;
        rules.seasonDays = 122;
        rules.gamesPerTeam = 44;
        rules.exhibitionGames = 2;
        rules.seasonCrossesYear = false;
        rules.playoffsByConference = false;
        // Best of 3, then best of 5, then best of 7, played league-wide because
        // playoffsByConference is off.
        rules.playoffRounds = {3, 5, 7};
        rules.heightShift = 20;
        rules.women = true;
    } else {
        // Any other league name keeps every default. playoffRounds starts empty and PlayoffBracket
        // reads it with at(), so each branch has to fill it.
        rules.playoffRounds = {7, 7, 7, 7};
    }
    return rules;
}

QDate LeagueRules::openingDay(int year) const
{
    // NBA: the Tuesday on or after 20 October; WNBA: the Friday on or after 15 May.
    QDate day = seasonCrossesYear ? QDate(year, 10, 20) : QDate(year, 5, 15);
    const int wanted = seasonCrossesYear ? Qt::Tuesday : Qt::Friday;
    while (day.dayOfWeek() != wanted) day = day.addDays(1);
    return day;
}

bool LeagueRules::isBreak(const QDate& opening, const QDate& day) const
{
    if (seasonCrossesYear) {
        // All-star break: the Thursday to Tuesday around the third Sunday of February.
        QDate sunday(opening.year() + 1, 2, 15);
        while (sunday.dayOfWeek() != Qt::Sunday) sunday = sunday.addDays(1);
        // Thursday through Tuesday with both ends included, which makes six days.
        return day >= sunday.addDays(-3) && day <= sunday.addDays(2);
    }
    // WNBA all-star break: the four days around the third Saturday of July.
    QDate saturday(opening.year(), 7, 15);
    while (saturday.dayOfWeek() != Qt::Saturday) saturday = saturday.addDays(1);
    return day >= saturday.addDays(-2) && day <= saturday.addDays(1);
}

QString LeagueRules::seasonName(int year) const
{
    if (seasonCrossesYear) return QStringLiteral("Сезон %1-%2").arg(year).arg(year + 1);
    return QStringLiteral("Сезон %1").arg(year);
}

QString LeagueRules::seasonShortName(int year) const
{
    // For example, 2024 gives 2024-25. The second year is taken mod 100 and zero-padded, so 2099
    // gives 2099-00.
    if (seasonCrossesYear) return QStringLiteral("%1-%2").arg(year).arg((year + 1) % 100, 2, 10, QLatin1Char('0'));
    return QString::number(year);
}

QString LeagueRules::playoffsName(int year) const { return QStringLiteral("Playoffs %1").arg(playoffsYear(year)); }

QString LeagueRules::playoffsShortName(int year) const { return QStringLiteral("PO %1").arg(playoffsYear(year)); }

} // namespace zorvex
