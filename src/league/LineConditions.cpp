#include "league/LineConditions.h"

#include "data/SqlText.h"

namespace zorvex {

QStringList LineConditions::of(const LineFilters& filters, const Names& names)
{
    QStringList lines;
    if (filters.role == LineRole::Favourite) lines << "And GFora < 0";
    if (filters.role == LineRole::Underdog) lines << "And GFora > 0";
    lines << spread(filters);
    lines << form(filters.form, names);
    lines << situation(filters.situation, names);
    return lines;
}

QStringList LineConditions::spread(const LineFilters& filters)
{
    if (!filters.spread) return {};
    // The line table holds tenths of a point.
    const double low = qMin(filters.spread->from, filters.spread->to) * 10;
    const double high = qMax(filters.spread->from, filters.spread->to) * 10;
    return {"And GFora >= " + SqlText::number(low), "And GFora <= " + SqlText::number(high)};
}

QStringList LineConditions::form(LineForm form, const Names& names)
{
    if (form == LineForm::Season) return {};
    const int count = form == LineForm::Last5 ? 5 : 10;
    // Fewer than count games of the team against the league's teams after this one's day: the
    // team plays once a day, and the season's table holds the games played. Those games, each
    // once for either team, are gathered once for the text and counted by team and day.
    auto side = [&](const QString& f, const QString& team) {
        return "Select " + f + "." + team + " as FT, " + f + ".Season as FS, " + f + ".GDate as FD from sched " + f
               + " Where " + f + ".Gkey In (Select " + f + "r.TGkey from " + names.teamTable + " " + f + "r)" + " And "
               + f + ".HteamADR In (Select " + f + "x.BTADR from db1 " + f + "x Where " + f + "x.CONFERENCE <> -1)"
               + " And " + f + ".AteamADR In (Select " + f + "y.BTADR from db1 " + f + "y Where " + f
               + "y.CONFERENCE <> -1)";
    };
    return {"And (Select Count(*) from (" + side("fh", "HteamADR"), " Union All " + side("fa", "AteamADR") + ") fg",
            " Where fg.FT = " + names.own + ".STEAMADR And fg.FS = sched.Season And fg.FD > sched.GDate) < "
                + SqlText::number(count)};
}

QString LineConditions::previousMargin(const Names& names, bool againstLine)
{
    // The team by its own box-score row: the text then reads the previous game only for the rows
    // the joins keep, not for every game of sched.
    const QString team = names.own + ".STEAMADR";
    const QString& t = names.teamTable;
    // The previous game's day: the later of the team's last home day and its last away day
    // before this one among the games of the season's table, each the last entry of an index.
    auto lastDay = [&](const QString& p, const QString& side) {
        return "Select Max(" + p + ".GDate) as PDay from sched " + p + " Where " + p + "." + side + " = " + team
               + " And " + p + ".Season = sched.Season And " + p + ".GDate < sched.GDate And " + p
               + ".Gkey In (Select " + p + "r.TGkey from " + t + " " + p + "r)";
    };
    const QString previousDay = "(Select Max(PDay) from (" + lastDay("ph", "HteamADR") + " Union All "
                                + lastDay("pa", "AteamADR") + ") pd)";
    const QString margin = againstLine ? "pm.sFnl + pl.GFora/10 - po.sFnl" : "pm.sFnl - po.sFnl";
    const QString line = againstLine ? ", " + names.lineTable + " pl" : QString();
    const QString lineJoin = againstLine ? " And pl.LGkey = pm.TGkey And pl.LSTEAMADR = " + team : QString();
    return "(Select Max(" + margin + ") from " + t + " pm, " + t + " po, sched pg" + line + " Where pm.STEAMADR = "
           + team + " And po.TGkey = pm.TGkey And po.VTEAMADR = " + team + " And pg.Gkey = pm.TGkey" + lineJoin
           + " And pg.GDate = " + previousDay + ")";
}

QStringList LineConditions::situation(Situation situation, const Names& names)
{
    const QString opponent = names.own + ".VTEAMADR";
    switch (situation) {
    case Situation::Any:
    case Situation::NoRest:
    case Situation::LongRest: return {};
    case Situation::AfterWin: return {"And " + previousMargin(names, false) + " > 0"};
    case Situation::AfterLoss: return {"And " + previousMargin(names, false) + " < 0"};
    case Situation::AfterCover: return {"And " + previousMargin(names, true) + " > 0"};
    case Situation::AfterFailedCover: return {"And " + previousMargin(names, true) + " < 0"};
    case Situation::OwnConference:
        return {"And " + opponent + " In (Select oc.BTADR from db1 oc Where oc.CONFERENCE = " + names.team
                + ".CONFERENCE)"};
    case Situation::OwnDivision:
        return {"And " + opponent + " In (Select od.BTADR from db1 od Where od.DIVISION = " + names.team
                + ".DIVISION)"};
    case Situation::AboveHalf: {
        // The opponent's wins less its losses in the season before the game's day: every team's
        // wins and losses of each day are summed once for the text, then read by team and day.
        const QString& t = names.teamTable;
        return {"And (Select Sum(od.OW) - Sum(od.OL) from (Select ar.STEAMADR as OT, ag.Season as OS, ag.GDate as OD,",
                " Sum(Abs(ar.sFnl > ao.sFnl)) as OW, Sum(Abs(ar.sFnl < ao.sFnl)) as OL from " + t + " ar, " + t
                    + " ao, sched ag",
                " Where ao.TGkey = ar.TGkey And ao.VTEAMADR = ar.STEAMADR And ag.Gkey = ar.TGkey"
                " And (ag.HteamADR = ar.STEAMADR Or ag.AteamADR = ar.STEAMADR)",
                " Group by ar.STEAMADR, ag.Season, ag.GDate) od",
                " Where od.OT = " + opponent + " And od.OS = sched.Season And od.OD < sched.GDate) > 0"};
    }
    }
    return {};
}

} // namespace zorvex
