/*
 * Looks up a team's display name, conference and division by league and three-letter code, from
 * two fixed tables, since the feeds carry only the code. find picks the table by the exact league
 * string, lookUp scans it in order and copies the first matching entry into a FeedTeamFact.
 */
#include "feed/FeedTeamFacts.h"

#include <iterator>

namespace zorvex {

namespace {

// Entries hold plain C strings so the tables stay static data; conference is 1 for East and 0 for
// West, and the division numbers follow the order given in the header.
struct Fact {
    const char* tricode;
    const char* name;
    int conference;
    int division;
};

const Fact kNba[] = {
    {"GSW", "Golden State", 0, 1},  {"LAC", "LA Clippers", 0, 1},  {"LAL", "LA Lakers", 0, 1},
    {"PHX", "Phoenix", 0, 1},       {"SAC", "Sacramento", 0, 1},   {"DEN", "Denver", 0, 2},
    {"MIN", "Minnesota", 0, 2},     {"OKC", "Oklahoma City", 0, 2}, {"POR", "Portland", 0, 2},
    {"UTA", "Utah", 0, 2},          {"DAL", "Dallas", 0, 3},       {"HOU", "Houston", 0, 3},
    {"MEM", "Memphis", 0, 3},       {"NOP", "New Orleans", 0, 3},  {"SAS", "San Antonio", 0, 3},
    {"ATL", "Atlanta", 1, 4},       {"CHA", "Charlotte", 1, 4},    {"MIA", "Miami", 1, 4},
    {"ORL", "Orlando", 1, 4},       {"WAS", "Washington", 1, 4},   {"CHI", "Chicago", 1, 5},
    {"CLE", "Cleveland", 1, 5},     {"DET", "Detroit", 1, 5},      {"IND", "Indiana", 1, 5},
    {"MIL", "Milwaukee", 1, 5},     {"BOS", "Boston", 1, 6},       {"BKN", "Brooklyn", 1, 6},
    {"NYK", "New York", 1, 6},      {"PHI", "Philadelphia", 1, 6}, {"TOR", "Toronto", 1, 6},
};

// This league has no divisions, so every entry carries division 1 and only the conference tells
// teams apart.
const Fact kWnba[] = {
    {"ATL", "Atlanta", 1, 1},      {"CHI", "Chicago", 1, 1},      {"CON", "Connecticut", 1, 1},
    {"IND", "Indiana", 1, 1},      {"NYL", "New York", 1, 1},     {"WAS", "Washington", 1, 1},
    {"TOR", "Toronto", 1, 1},      {"DAL", "Dallas", 0, 1},       {"GSV", "Golden State", 0, 1},
    {"LVA", "Las Vegas", 0, 1},    {"LAS", "Los Angeles", 0, 1},  {"MIN", "Minnesota", 0, 1},
    {"PHO", "Phoenix", 0, 1},      {"SEA", "Seattle", 0, 1},      {"POR", "Portland", 0, 1},
};

template <size_t N>
std::optional<FeedTeamFact> lookUp(const Fact (&facts)[N], const QString& tricode)
{
    // The comparison is exact and case-sensitive, so callers must pass an upper-case code;
    // LinesImport uppercases before asking.
    for (const Fact& f : facts)
        if (tricode == QLatin1String(f.tricode))
            return FeedTeamFact{QString::fromLatin1(f.tricode), QString::fromUtf8(f.name), f.conference, f.division};
    return std::nullopt;
}

} // namespace

std::optional<FeedTeamFact> FeedTeamFacts::find(const QString& league, const QString& tricode)
{
    if (league == QLatin1String("WNBA")) return lookUp(kWnba, tricode);
    if (league == QLatin1String("NBA")) return lookUp(kNba, tricode);
    // Any league string other than the two known ones yields no team rather than an error.
    return std::nullopt;
}

} // namespace zorvex
