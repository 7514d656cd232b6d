#pragma once

#include <QDate>

namespace zorvex {

enum class GameKind { Exhibition, Regular, Playoff };

// A game on the calendar before it is played.
struct ScheduledGame {
    QDate date;
    int home = 0;
    int away = 0;
    GameKind kind = GameKind::Regular;
};

} // namespace zorvex
