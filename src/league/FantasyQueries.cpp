/*
 * Turns the fantasy view's checked categories and options into SQL. fantasyCategories is the fixed
 * table of averages, and fantasyPlan decides which of them are shown and rated and how each rated
 * one is scored. fantasyMainQuery sums the scaled rating terms into PFM, and into Z when spreads
 * are given, using per-category bounds passed in. The remaining functions give season bounds,
 * period clauses, condition rows, the player id of a list item and one player's games.
 */
#include "league/FantasyQueries.h"

#include "data/QueryHelpers.h"
#include "data/SqlText.h"
#include "league/FantasyPoolQueries.h"

namespace zorvex {

using SqlText::number;
using SqlText::quote;

const std::array<FantasyCategory, FantasyCategoryCount>& fantasyCategories()
{
    // Positions matter: pairingOf refers to 1, 2, 4, 5, 7 and 8, and fantasyLeagueBounds names its
    // columns by position + 1.
    static const std::array<FantasyCategory, FantasyCategoryCount> categories{{
        {"Avg(FGM)", "FGM", false},
        {"Avg(FGA)", "FGA", false},
        {"100*(Avg(FGM)/Avg(FGA+0.001))", "FG%", true},
        {"Avg(TGM)", "3PM", true},
        {"Avg(TGA)", "3PA", false},
        {"100*(Avg(TGM)/Avg(TGA+0.001))", "3P%", false},
        {"Avg(FTM)", "FTM", false},
        {"Avg(FTA)", "FTA", false},
        {"100*(Avg(FTM)/Avg(FTA+0.001))", "FT%", true},
        {"Avg(TREB-OREB)", "DRb", false},
        {"Avg(OREB)", "ORb", false},
        {"Avg(TREB)", "Reb", true},
        {"Avg(AST)", "Ast", true},
        {"Avg(TO)", "TO", true},
        {"Avg(STL)", "Stl", true},
        {"Avg(BLK)", "Blk", true},
        {"Avg(PF)", "PF", false},
        {"Avg(PTS)", "Pts", true},
    }};
    return categories;
}

std::array<bool, FantasyCategoryCount> fantasyDefaultChecks()
{
    std::array<bool, FantasyCategoryCount> checks{};
    for (int i = 0; i < FantasyCategoryCount; ++i) checks[i] = fantasyCategories()[i].checkedAtStart;
    return checks;
}

namespace {

// Only FG%, 3P% and FT% hold "100*", so only they are left unscaled per minute.
bool isPercentage(const QString& display) { return display.contains(QLatin1String("100*")); }

// Position (0-based) of the attempts category paired with a percentage category, and its baseline.
struct Pairing {
    int attempts;
    QString attemptsAverage;
    QString baseline;
};

// A percentage is rated as attempts times its distance from the baseline. FG% 50 on 10 FGA gives
// 10 * (50 - 45) = 50, and a percentage below the baseline counts against the player.
std::optional<Pairing> pairingOf(int position)
{
    switch (position) {
    case 2: return Pairing{1, "Avg(FGA)", "45"};
    case 5: return Pairing{4, "Avg(TGA)", "35"};
    case 8: return Pairing{7, "Avg(FTA)", "75"};
    default: return std::nullopt;
    }
}

// A bound goes in right after a minus sign: a negative one is put in parentheses so that
// the two signs never read as a comment opener.
QString boundText(double value)
{
    // With a minimum of -3 the term reads "x-(-3)" instead of "x--3".
    const QString text = number(value);
    return value < 0 ? "(" + text + ")" : text;
}

} // namespace

FantasyPlan fantasyPlan(const std::array<bool, FantasyCategoryCount>& checked)
{
    FantasyPlan plan;
    const auto& categories = fantasyCategories();
    for (int i = 0; i < FantasyCategoryCount; ++i) {
        const QString& display = categories[i].display;
        plan.shown[i] = checked[i];
        const auto pairing = pairingOf(i);
        // Checking FG% also shows FGA, but FGA is rated only when it is checked itself.
        if (pairing && checked[i]) plan.shown[pairing->attempts] = true;
        plan.rated[i] = checked[i];
        // Turnovers are negated, so more of them lowers the rating.
        if (display.contains(QLatin1String("(TO)")))
            plan.ratingExpression[i] = "(-1*" + display + ")";
        else if (pairing)
            plan.ratingExpression[i] = "(" + pairing->attemptsAverage + "*(" + display + "-" + pairing->baseline + "))";
        else
            plan.ratingExpression[i] = display;
    }
    // Counted after the loop, because a later percentage can still switch on an earlier attempts
    // column.
    for (int i = 0; i < FantasyCategoryCount; ++i) {
        plan.shownCount += plan.shown[i] ? 1 : 0;
        plan.ratedCount += plan.rated[i] ? 1 : 0;
    }
    return plan;
}

// Reads the two digits after the first two characters of the table name: "ps07" gives "07".
QString fantasySeasonNumber(const SeasonContext& season) { return season.SeasonPlayerTable.mid(2, 2); }

QStringList fantasySeasonBounds(const SeasonContext& season)
{
    return {"Select * from sched", "Where STD > 0", "And sched.Season =" + fantasySeasonNumber(season), "Order by Gkey"};
}

QString fantasyPeriodClause(FantasyPeriod period, const QDate& first, const QDate& last, const QDate& weekDay, int days)
{
    auto clause = [](const QDate& from, const QDate& to) {
        return "And GDate between" + DateToODBC(from) + " and " + DateToODBC(to);
    };
    switch (period) {
    case FantasyPeriod::None: return {};
    case FantasyPeriod::FullSeason: return clause(first, last);
    // Each range counts last itself: LastTwoWeeks spans 14 days and LastWeek spans 7.
    case FantasyPeriod::LastMonth: return clause(last.addMonths(-1).addDays(1), last);
    case FantasyPeriod::LastTwoWeeks: return clause(last.addDays(-13), last);
    case FantasyPeriod::LastWeek: return clause(last.addDays(-6), last);
    case FantasyPeriod::WeekIncluding: {
        // A Wednesday gives w = 4, so Monday (-2) to Sunday (+4). A Sunday gives w = 1, so the
        // next Monday to Sunday, as in weekMonday.
        const int w = weekDay.dayOfWeek() % 7 + 1;  // Sunday = 1 ... Saturday = 7
        return clause(weekDay.addDays(-w + 2), weekDay.addDays(-w + 8));
    }
    // With days = 7 the range starts 6 days before last; with days = 0 its start falls after last.
    case FantasyPeriod::LastDays: return clause(last.addDays(-days + 1), last);
    }
    return {};
}

QStringList fantasyLeagueBounds(const SeasonContext& season, const FantasyPlan& plan)
{
    QStringList lines{"Select"};
    for (int i = 0; i < FantasyCategoryCount; ++i)
        if (plan.rated[i]) lines << plan.ratingExpression[i] + " as FPR_info_" + QString::number(i + 1) + ",";
    // The bounds come from the whole season table with no period filter, over players with at
    // least three games.
    lines << "PADR" << "from " + season.SeasonPlayerTable << "Group by PADR" << "Having Count(*) >= 3";
    return lines;
}

std::vector<FantasyCondition> fantasyConditionRows()
{
    return {
        {"100*(Avg(FGM)/Avg(FGA+0.001))", ">=", 0}, {"Avg(TGM)", ">=", 0}, {"100*(Avg(FTM)/Avg(FTA+0.001))", ">=", 0},
        {"Avg(TREB)", ">=", 0}, {"Avg(AST)", ">=", 0}, {"Avg(TO)", "<=", 0}, {"Avg(STL)", ">=", 0},
        {"Avg(BLK)", ">=", 0}, {"Avg(PTS)", ">=", 0}, {"(PFM)", ">=", 0},
    };
}

qint64 fantasyItemPlayerId(const QString& item)
{
    // Team entries, which start with "[", and items without a readable number between "_!" and
    // "!_" all give -777.
    if (item.startsWith(QLatin1Char('['))) return -777;
    const int open = item.indexOf(QLatin1String("_!"));
    const int close = item.indexOf(QLatin1String("!_"));
    if (open < 0 || close < open + 2) return -777;
    bool ok = false;
    const qint64 id = item.mid(open + 2, close - open - 2).trimmed().toLongLong(&ok);
    return ok ? id : -777;
}

QStringList fantasyMainQuery(const SeasonContext& season, const FantasyPlan& plan, const FantasyOptions& options,
                             const std::optional<std::array<FantasyBound, FantasyCategoryCount>>& bounds,
                             const std::array<FantasySpread, FantasyCategoryCount>* spreads)
{
    const auto& categories = fantasyCategories();
    QStringList lines{"SELECT PADR,", "BPlayer,", "TNAME,", "BPS,", "Count(*) as GMS,"};
    switch (options.base) {
    case FantasyBase::PerMinute:
        lines << "Avg(Mins) as MNS,";
        for (int i = 0; i < FantasyCategoryCount; ++i) {
            if (!plan.shown[i]) continue;
            const QString& display = categories[i].display;
            // Counts are scaled to 48 minutes: 10 points in 24 minutes gives 20. (Avg(Mins)=0)*1
            // adds 1 to the divisor only when the average is zero, so it is never zero.
            lines << (isPercentage(display) ? display + ","
                                            : "48*(" + display + ")/((Avg(Mins)=0)*1+Avg(Mins))" + ",");
        }
        break;
    case FantasyBase::PerGame:
        lines << "Avg(Mins) as MNS,";
        for (int i = 0; i < FantasyCategoryCount; ++i)
            if (plan.shown[i]) lines << categories[i].display + ",";
        break;
    case FantasyBase::Summary:
        lines << "Sum(Mins) as MNS,";
        for (int i = 0; i < FantasyCategoryCount; ++i)
            if (plan.shown[i]) lines << Replace(categories[i].display, "Avg", "Sum") + ",";
        break;
    }
    // The sum opens with 0, so every term can start with "+" and an empty sum stays valid.
    lines << "(0";
    if (bounds) {
        for (int i = 0; i < FantasyCategoryCount; ++i) {
            if (!plan.rated[i]) continue;
            const QString minimum = boundText((*bounds)[i].minimum);
            const QString maximum = boundText((*bounds)[i].maximum);
            // Each term is scaled into 0..1 between its bounds. Two rated terms at 0.5 and 1 give
            // 1.5 * 100 / 2 = 75. The terms use the rating expressions, which stay per-game
            // averages whatever base the shown columns use.
            lines << "+(" + plan.ratingExpression[i] + "-" + minimum + ")/(" + maximum + "-" + minimum + ")";
        }
    }
    // Nothing rated: the sum holds no term, and dividing by one keeps PFM at 0 instead of
    // dividing by zero.
    lines << ")*100/" + QString::number(plan.ratedCount > 0 ? plan.ratedCount : 1);
    lines << " as PFM";
    if (spreads) {
        lines << ",(0";
        for (int i = 0; i < FantasyCategoryCount; ++i) {
            const FantasySpread& spread = (*spreads)[i];
            // A deviation of zero, a negative one or NaN fails "> 0", so that category adds
            // nothing to Z.
            if (!plan.rated[i] || !(spread.deviation > 0)) continue;
            lines << "+(" + plan.ratingExpression[i] + "-" + boundText(spread.mean) + ")/" + number(spread.deviation);
        }
        lines << ") as Z";
    }
    lines << "from sched,plb,plpos,db1, " + season.SeasonPlayerTable;
    lines << "Where Gkey = PGkey" << "And PADR = BADR" << "And PTADR = BTADR" << "And BPS = PPS";
    lines << "And sched.Season =" + fantasySeasonNumber(season);
    lines << options.periodClause;
    if (options.arena == HomeAway::Home) lines << "And " + season.SeasonPlayerTable + ".PTeam = sched.HTeam";
    if (options.arena == HomeAway::Away) lines << "And " + season.SeasonPlayerTable + ".PTeam = sched.ATeam";
    // The group always holds "(plb.BW < 0)", and each checked position adds an OR branch; with no
    // position checked, only that first condition remains.
    lines << "And(" << "(plb.BW < 0)";
    for (int p = 0; p < 5; ++p)
        if (options.positions[p]) lines << "OR (plpos.P" + QString::number(p + 1) + " = 1)";
    lines << ")";
    if (options.playerItems) {
        lines << "And (";
        // An empty list restricts to no player (the view skips such a pass altogether).
        const QStringList items = options.playerItems->isEmpty() ? QStringList{"[none]"} : *options.playerItems;
        for (int i = 0; i < items.size(); ++i) {
            lines << "BADR =" + number(fantasyItemPlayerId(items[i]));
            lines << (i + 1 < items.size() ? QStringLiteral(" OR ") : QStringLiteral(")"));
        }
    }
    if (options.team) lines << "And TNAME = " + quote(*options.team);
    if (options.freeAgentsOf) lines << FantasyPoolQueries::freeAgentClause(*options.freeAgentsOf);
    lines << "Group By PADR, BPlayer, TNAME, BPS";
    // These conditions follow Having, so they filter the grouped rows; Avg(Mins)>0 comes first
    // whenever conditions are given.
    lines << "Having Count(*) >= " + number(options.minGames);
    if (options.conditions) {
        lines << "And Avg(Mins)>0";
        for (const FantasyCondition& condition : *options.conditions)
            lines << "AND " + condition.expression + condition.op + number(condition.threshold);
    }
    return lines;
}

QStringList fantasyGamesList(const SeasonContext& season, qint64 player)
{
    // One row per game of the player: a is the player's team and b is the team joined through
    // WTEAMADR.
    return {"Select GDate, Player ,a.TNAME, b.TNAME, Mins as Min,FGM as FPM,FGA as FPA,TGM as 3PM,TGA as 3PA,"
            "FTM as 1PM, FTA as 1PA,OReb as _OR,TReb as _TR,Ast as _AT,To as _TO,Stl as _ST,Blk as _BL,Pf as _PF,"
            "Pts as _PT,Gkey",
            "from sched,db1 a,db1 b," + season.SeasonPlayerTable,
            "Where PADR =" + number(player),
            "And Gkey = PGkey",
            "And a.BTADR = PTEAMADR",
            "And b.BTADR = WTEAMADR"};
}

} // namespace zorvex
