/*
 * Keeps, per league, a 24-pixel and an 80 x 64 list of drawn team badges plus each team's colour
 * and code, all keyed by team key. setTeams rebuilds one league at a time from TeamLogo entries,
 * which teamsOf reads from a result set; the getters pick the WNBA or NBA set by league name. In
 * colors_ and codes_ index 0 holds the NBA and 1 the WNBA.
 */
#include "grid/LogoLists.h"

#include "data/ResultSet.h"
#include "colours/TeamColours.h"
#include "grid/TeamBadge.h"
#include "grid/TeamCodes.h"

#include <algorithm>

namespace zorvex {

namespace {
const QSize kSmall(24, 24);
const QSize kLarge(80, 64);
}

LogoLists::LogoLists()
    : nba24_(QStringLiteral("ILNBA24"), kSmall), wnba24_(QStringLiteral("ILWNBA24"), kSmall),
      nba80_(QStringLiteral("ILNBA80"), kLarge), wnba80_(QStringLiteral("ILWNBA80"), kLarge)
{
}

void LogoLists::setTeams(const QString& league, const std::vector<TeamLogo>& teams)
{
    const bool wnba = isWnba(league);
    ImageList& small = wnba ? wnba24_ : nba24_;
    ImageList& large = wnba ? wnba80_ : nba80_;
    small.clear();
    large.clear();
    // The bool indexes the two-element arrays: false is the NBA, true the WNBA.
    colors_[wnba].clear();
    codes_[wnba].clear();

    // Colours go by the order of the keys, so a team keeps its colour however the list is read.
    std::vector<TeamLogo> sorted = teams;
    std::sort(sorted.begin(), sorted.end(), [](const TeamLogo& a, const TeamLogo& b) { return a.key < b.key; });
    // Equal keys become neighbours after the sort and all but one is dropped; std::sort is not
    // stable, so any one of them may stay.
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const TeamLogo& a, const TeamLogo& b) { return a.key == b.key; }),
                 sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i) {
        const TeamLogo& team = sorted[i];
        // The colour goes by rank among the keys: keys 7, 3, 9 get ranks 1, 0, 2, so key 3 takes
        // color(0, 3) in any input order.
        const QColor color = TeamColours::color(int(i), int(sorted.size()));
        const QString code = TeamCodes::code(team.name);
        colors_[wnba].insert(team.key, color);
        codes_[wnba].insert(team.key, code);
        small.set(team.key, TeamBadge::draw(code, team.name, color, kSmall));
        large.set(team.key, TeamBadge::draw(code, team.name, color, kLarge));
    }
}

std::vector<TeamLogo> LogoLists::teamsOf(const ResultSet& rows)
{
    std::vector<TeamLogo> teams;
    const int key = rows.fieldIndex(QStringLiteral("BTADR"));
    const int name = rows.fieldIndex(QStringLiteral("TNAME"));
    // Without either field no teams come back, and setTeams with that list empties the league's
    // lists.
    if (key < 0 || name < 0) return teams;
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Rows without a team key are skipped.
        if (rows.value(r, key).isNull()) continue;
        teams.push_back({int(rows.value(r, key).toInt()), rows.value(r, name).toString()});
    }
    return teams;
}

const ImageList& LogoLists::small(const QString& league) const { return isWnba(league) ? wnba24_ : nba24_; }

const ImageList& LogoLists::large(const QString& league) const { return isWnba(league) ? wnba80_ : nba80_; }

const ImageList& LogoLists::list(const QString& name) const
{
    for (const ImageList* l : {&nba24_, &wnba24_, &nba80_, &wnba80_})
        if (l->name() == name) return *l;
    // none_ is never filled, so an unknown name gets an empty list.
    return none_;
}

// A key the league does not hold gives an invalid colour, and teamCode an empty string.
QColor LogoLists::teamColor(const QString& league, int key) const { return colors_[isWnba(league)].value(key); }

QString LogoLists::teamCode(const QString& league, int key) const { return codes_[isWnba(league)].value(key); }

} // namespace zorvex
