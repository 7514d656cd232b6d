#pragma once

#include "data/ResultSet.h"
#include "league/SeasonContext.h"

namespace zorvex {

class Connection;

// The league player table of the players tab: every player of the season with his averages
// and efficiency, games as whole numbers and the averages with a tenth. A season without
// tables gives an empty result. Database errors go to the caller's command.
class PlayerTableModel {
public:
    PlayerTableModel(Connection& read, const SeasonContext& season) : read_(read), season_(season) {}

    ResultSet table();

private:
    Connection& read_;
    const SeasonContext& season_;
};

} // namespace zorvex
