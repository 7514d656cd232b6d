#pragma once

#include "data/ResultSet.h"
#include "league/RosterQueries.h"
#include "league/SeasonContext.h"

#include <QString>

namespace zorvex {

class Connection;

// The roster the teams tab shows of one team in the selected season: its players' averages
// (the current roster with all their games, or the history roster with the games played for the
// team), games as whole numbers and the averages with a tenth. Without a selected season it is
// empty. Database errors go to the caller's command.
class TeamRosterModel {
public:
    using Kind = RosterQueries::Kind;

    TeamRosterModel(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    ResultSet roster(const QString& team, Kind kind);

private:
    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
