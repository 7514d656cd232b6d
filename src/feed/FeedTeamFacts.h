#pragma once

#include <QString>
#include <optional>

namespace zorvex {

// Today's NBA and WNBA teams with what the feeds do not carry: conference and division.
// Divisions are numbered in the order the team tiles show them (NBA: 1 Pacific, 2 Northwest,
// 3 Southwest, 4 Southeast, 5 Central, 6 Atlantic; the WNBA has none: 1 for every team).
struct FeedTeamFact {
    QString tricode;     // as the feeds write it: "BOS"
    QString name;        // TNAME: "Boston", "LA Lakers"
    int conference = 0;  // 1 East, 0 West
    int division = 0;
};

class FeedTeamFacts {
public:
    // The team of the league with that three-letter code, if the program knows it.
    static std::optional<FeedTeamFact> find(const QString& league, const QString& tricode);
};

} // namespace zorvex
