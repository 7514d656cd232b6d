#pragma once

#include "data/ResultSet.h"
#include "league/BoxScoreQueries.h"

#include <QDate>
#include <QString>

namespace zorvex {

class Connection;

// What a box score window shows of one game, read from the tables of the game's own season:
// its schedule row, the points by quarter, and each side's players and team totals. A game
// that is not in the schedule gives empty results. Database errors go to the caller's command.
class BoxScoreModel {
public:
    using Side = BoxScoreQueries::Side;

    struct Game {
        qint64 key = 0;
        bool found = false;
        QString digits;  // the season's table digits ("02" of ps02)
        QDate date;
        QString home, away;
    };

    explicit BoxScoreModel(Connection& read) : read_(read) {}

    Game game(qint64 key);
    ResultSet quarters(const Game& game);
    ResultSet players(const Game& game, Side side);
    ResultSet totals(const Game& game, Side side);

private:
    static const QString& team(const Game& game, Side side) { return side == Side::Home ? game.home : game.away; }

    Connection& read_;
};

} // namespace zorvex
