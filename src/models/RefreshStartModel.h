#pragma once

#include <QDate>

namespace zorvex {

class Connection;

// What the refresh panel reads of the league before a run: how many games wait for their
// page, and which source the league's runs start with. A league without a usable schedule or
// settings gives the plain answers (no count, the data server): a run says what is wrong.
class RefreshStartModel {
public:
    explicit RefreshStartModel(Connection& read) : read_(read) {}

    // The games a run would load now (played before today, not loaded yet), as the run counts
    // them; -1 when the schedule cannot be read.
    int waitingGames(const QDate& today);
    // True when the league names no data server but a public feed (a league built from the feed).
    bool startsFromFeed();

private:
    Connection& read_;
};

} // namespace zorvex
