#pragma once

#include <QString>
#include <vector>

namespace zorvex {

class ResultSet;

// What the player chart draws from the rows of its query (player, points, opponent, date,
// rebounds, assists, game key, field goals made, minutes, both final scores, field goals tried,
// offensive rebounds, turnovers, in game-key order): one point per game, the latest game at
// x = 1, each with its label, and the average of the charted value over the same games.
class PlayerChart {
public:
    enum class Value { Points, Rebounds, Assists };

    struct Point {
        int x = 0;
        double y = 0;
        QString label;  // lines ended by '\n': the date, opponent and score, the minutes and a detail
    };

    static PlayerChart of(const ResultSet& rows, Value value);
    // The code an opponent is shown by: the usual one for the names the table lists, else the
    // name's first three characters in capitals.
    static QString opponentCode(const QString& team);
    static QString title(const QString& player, const QString& team);
    // The text of a point's mark: its label, then its value.
    static QString markText(const Point& point);

    const std::vector<Point>& points() const { return points_; }
    // The sum of the values over the count of games plus 0.001 (0 without games).
    double average() const { return average_; }

private:
    std::vector<Point> points_;
    double average_ = 0;
};

} // namespace zorvex
