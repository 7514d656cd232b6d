#include "demo/SeasonRows.h"

#include "data/SqlText.h"

namespace zorvex {

std::vector<SqlCell> SeasonRows::player(const GameRecord& game, const PlayerLine& p)
{
    // PGKey, PADR, Player, PTEAMADR, WTEAMADR, PTeam, PSB, Mins, FGM, FGA, TGM, TGA, FTM, FTA,
    // OReb, TReb, Ast, To, Stl, Blk, Pf, Pts
    return {SqlCell::of(game.key), SqlCell::of(p.player), SqlCell::of(p.name), SqlCell::of(p.team),
            SqlCell::of(p.opponent), SqlCell::of(p.team), SqlCell::of(p.place), SqlCell::ofReal(p.minutes),
            SqlCell::of(p.fgm), SqlCell::of(p.fga), SqlCell::of(p.tgm), SqlCell::of(p.tga), SqlCell::of(p.ftm),
            SqlCell::of(p.fta), SqlCell::of(p.oreb), SqlCell::of(p.treb), SqlCell::of(p.ast), SqlCell::of(p.to),
            SqlCell::of(p.stl), SqlCell::of(p.blk), SqlCell::of(p.pf), SqlCell::of(p.points())};
}

std::vector<SqlCell> SeasonRows::team(const GameRecord& game, const TeamLine& t)
{
    // TGKEY, STEAMADR, VTEAMADR, sQ1..sQ4, sOT, sFnl, SFGM, SFGA, STGM, STGA, SFTM, SFTA,
    // sOReb, sTReb, sAst, STo, SStl, SBLk, SPf
    return {SqlCell::of(game.key),      SqlCell::of(t.team),        SqlCell::of(t.opponent), SqlCell::of(t.quarters[0]),
            SqlCell::of(t.quarters[1]), SqlCell::of(t.quarters[2]), SqlCell::of(t.quarters[3]), SqlCell::of(t.overtime),
            SqlCell::of(t.final()),     SqlCell::of(t.fgm),         SqlCell::of(t.fga),      SqlCell::of(t.tgm),
            SqlCell::of(t.tga),         SqlCell::of(t.ftm),         SqlCell::of(t.fta),      SqlCell::of(t.oreb),
            SqlCell::of(t.treb),        SqlCell::of(t.ast),         SqlCell::of(t.to),       SqlCell::of(t.stl),
            SqlCell::of(t.blk),         SqlCell::of(t.pf)};
}

std::vector<SqlCell> SeasonRows::line(const GameRecord& game, const LineRow& row)
{
    // LGkey, LSTEAMADR, GFora, GTotal
    return {SqlCell::of(game.key), SqlCell::of(row.team), SqlCell::of(row.spread), SqlCell::of(row.total)};
}

QString SeasonRows::literals(const std::vector<SqlCell>& cells)
{
    QStringList parts;
    for (const SqlCell& c : cells) {
        switch (c.kind) {
        case SqlCell::Kind::Integer: parts << SqlText::number(c.integer); break;
        case SqlCell::Kind::Real: parts << SqlText::number(c.real); break;
        case SqlCell::Kind::Text: parts << SqlText::quote(c.text); break;
        }
    }
    return parts.join(QLatin1Char(','));
}

} // namespace zorvex
