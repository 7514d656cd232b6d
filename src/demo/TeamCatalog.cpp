/*
 * Holds the fixed team lists of the two demo leagues and turns them into DemoTeam rows. build()
 * converts one list, sorts it by name, appends the outside team and numbers every row from 1, so a
 * team's key follows from its place in name order. teams() picks the list by league name and
 * leagueTeams() drops the outside team. byName() looks a team up in a given list.
 */
#include "demo/TeamCatalog.h"

#include <algorithm>

namespace zorvex {

namespace {

// One static row; a conference of -1 marks the team outside the league tables.
struct Entry {
    const char* name;
    const char* code;
    int conference;
    int division;
    const char* divisionName;
};

// Divisions in the order the team tiles show them: Pacific, Northwest, Southwest (West),
// Southeast, Central, Atlantic (East).
const Entry kNba[] = {
    {"Golden State", "GSW", 0, 1, "Pacific"},    {"LA Clippers", "LAC", 0, 1, "Pacific"},
    {"LA Lakers", "LAL", 0, 1, "Pacific"},       {"Phoenix", "PHX", 0, 1, "Pacific"},
    {"Sacramento", "SAC", 0, 1, "Pacific"},      {"Denver", "DEN", 0, 2, "Northwest"},
    {"Minnesota", "MIN", 0, 2, "Northwest"},     {"Portland", "POR", 0, 2, "Northwest"},
    {"Seattle", "SEA", 0, 2, "Northwest"},       {"Utah", "UTA", 0, 2, "Northwest"},
    {"Dallas", "DAL", 0, 3, "Southwest"},        {"Houston", "HOU", 0, 3, "Southwest"},
    {"Memphis", "MEM", 0, 3, "Southwest"},       {"New Orleans", "NOK", 0, 3, "Southwest"},
    {"San Antonio", "SAS", 0, 3, "Southwest"},   {"Atlanta", "ATL", 1, 4, "Southeast"},
    {"Charlotte", "CHA", 1, 4, "Southeast"},     {"Miami", "MIA", 1, 4, "Southeast"},
    {"Orlando", "ORL", 1, 4, "Southeast"},       {"Washington", "WAS", 1, 4, "Southeast"},
    {"Chicago", "CHI", 1, 5, "Central"},         {"Cleveland", "CLE", 1, 5, "Central"},
    {"Detroit", "DET", 1, 5, "Central"},         {"Indiana", "IND", 1, 5, "Central"},
    {"Milwaukee", "MIL", 1, 5, "Central"},       {"Boston", "BOS", 1, 6, "Atlantic"},
    {"New Jersey", "NJN", 1, 6, "Atlantic"},     {"New York", "NYK", 1, 6, "Atlantic"},
    {"Philadelphia", "PHI", 1, 6, "Atlantic"},   {"Toronto", "TOR", 1, 6, "Atlantic"},
};
// build() appends this row after the sort, so it always gets the highest NBA key.
const Entry kNbaGuest = {"World Select", "WSL", -1, 7, "Exhibition"};

// One league division; the conferences still split the standings.
const Entry kWnba[] = {
    {"Atlanta", "ATL", 1, 1, "League"},      {"Chicago", "CHI", 1, 1, "League"},
    {"Connecticut", "CON", 1, 1, "League"},  {"Indiana", "IND", 1, 1, "League"},
    {"New York", "NYL", 1, 1, "League"},     {"Washington", "WAS", 1, 1, "League"},
    {"Dallas", "DAL", 0, 1, "League"},       {"Golden State", "GSV", 0, 1, "League"},
    {"Las Vegas", "LVA", 0, 1, "League"},    {"Los Angeles", "LAS", 0, 1, "League"},
    {"Minnesota", "MIN", 0, 1, "League"},    {"Phoenix", "PHO", 0, 1, "League"},
    {"Seattle", "SEA", 0, 1, "League"},
};
const Entry kWnbaGuest = {"USA Select", "USA", -1, 2, "Exhibition"};

QVector<DemoTeam> build(const Entry* begin, const Entry* end, const Entry& guest)
{
    QVector<DemoTeam> teams;
    for (const Entry* e = begin; e != end; ++e)
        teams.push_back({0, QString::fromUtf8(e->name), QString::fromUtf8(e->code), e->conference, e->division,
                         QString::fromUtf8(e->divisionName)});
    std::sort(teams.begin(), teams.end(), [](const DemoTeam& a, const DemoTeam& b) { return a.name < b.name; });
    teams.push_back({0, QString::fromUtf8(guest.name), QString::fromUtf8(guest.code), guest.conference,
                     guest.division, QString::fromUtf8(guest.divisionName)});
    // Keys follow row order from 1. In the NBA list Atlanta is 1, Washington 30 and World Select
    // 31; in the WNBA list USA Select is 14.
    for (int i = 0; i < teams.size(); ++i) teams[i].key = i + 1;
    return teams;
}

} // namespace

QVector<DemoTeam> TeamCatalog::teams(const QString& league)
{
    // Any name other than WNBA, an empty one included, yields the NBA list.
    if (league == QLatin1String("WNBA")) return build(std::begin(kWnba), std::end(kWnba), kWnbaGuest);
    return build(std::begin(kNba), std::end(kNba), kNbaGuest);
}

QVector<DemoTeam> TeamCatalog::leagueTeams(const QString& league)
{
    QVector<DemoTeam> all = teams(league);
    // Only the guest row is dropped; the other teams keep the keys that teams() gave them.
    all.erase(std::remove_if(all.begin(), all.end(), [](const DemoTeam& t) { return t.conference < 0; }), all.end());
    return all;
}

const DemoTeam* TeamCatalog::byName(const QVector<DemoTeam>& teams, const QString& name)
{
    // This is a linear search for an exact name. The returned pointer points into the caller's
    // vector and holds only while that vector is unchanged; nullptr means no match.
    for (const DemoTeam& team : teams)
        if (team.name == name) return &team;
    return nullptr;
}

} // namespace zorvex
