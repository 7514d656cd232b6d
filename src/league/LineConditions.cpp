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
    // team plays once a day, and the season's table holds the games played.
    return {"And (Select Count(*) from " + names.teamTable + " fr, sched fs Where fr.STEAMADR = " + names.team
                + ".BTADR And fs.Gkey = fr.TGkey And fs.GDate > sched.GDate",
            " And fr.VTEAMADR In (Select fx.BTADR from db1 fx Where fx.CONFERENCE <> -1)) < "
                + SqlText::number(count)};
}

QString LineConditions::previousMargin(const Names& names, bool againstLine)
{
    const QString team = names.team + ".BTADR";
    const QString& t = names.teamTable;
    // The previous game's day: the last day before this one with a game of the team.
    const QString previousDay = "(Select Max(ps.GDate) from sched ps, " + t + " pr Where pr.STEAMADR = " + team
                                + " And ps.Gkey = pr.TGkey And ps.GDate < sched.GDate)";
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
        // The opponent's wins less its losses in the season before the game's day.
        const QString& t = names.teamTable;
        return {"And (Select Sum(Abs(ar.sFnl > ao.sFnl)) - Sum(Abs(ar.sFnl < ao.sFnl)) from " + t + " ar, " + t
                    + " ao, sched ag Where ar.STEAMADR = " + opponent + " And ao.TGkey = ar.TGkey",
                " And ao.VTEAMADR = " + opponent + " And ag.Gkey = ar.TGkey And ag.GDate < sched.GDate) > 0"};
    }
    }
    return {};
}

} // namespace zorvex
