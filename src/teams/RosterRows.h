#pragma once

#include "teams/CourtPlacement.h"

#include <vector>

namespace zorvex {

class ResultSet;

// Reads the roster result set (fields c1, c14, c15, c16, c17, p1..p5) in its shown order
// into the rows the court placement takes.
class RosterRows {
public:
    static std::vector<CourtPlayer> courtPlayers(const ResultSet& rows);
};

} // namespace zorvex
