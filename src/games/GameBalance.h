#pragma once

#include <QString>

namespace zorvex {

class ResultSet;

// A team's balance over a game listing (fields by position: 3 home, 4 away, 5 home final,
// 6 away final): wins-losses and its average points scored-allowed, rounded half to even.
class GameBalance {
public:
    int games = 0;
    int wins = 0;
    qint64 scored = 0;
    qint64 allowed = 0;

    static GameBalance of(const ResultSet& rows, const QString& team);
    int losses() const { return games - wins; }
    // "[3-1, 103-100]"; empty when there are no games.
    QString text() const;
    // Whole number nearest to total / count, halves to the even neighbour.
    static qint64 roundedAverage(qint64 total, int count);
};

} // namespace zorvex
