#pragma once

#include <QDate>
#include <QString>
#include <algorithm>

namespace zorvex {

// Position flags of plpos P1..P5, as bits.
enum PositionFlag : int { PointGuard = 1, ShootingGuard = 2, SmallForward = 4, PowerForward = 8, Center = 16 };

// One player of a demo league: what plb shows of him and the tendencies that drive his games.
struct DemoPlayer {
    int key = 0;           // BADR
    QString fullName;      // BPlayer
    QString boxName;       // Player: initial, separator, surname
    QString position;      // BPS
    int flags = 0;         // PositionFlag bits of the position
    int height = 0;        // cm
    int weight = 0;        // kg
    int number = -1;       // jersey (-1 until he joins a team)
    QDate born;
    int team = 0;          // current team key
    bool active = true;    // false once he has left the league

    double skill = 50.0;   // overall level, about 20 (fringe) to 95 (star)
    double threeShare = 0.35; // share of his field-goal attempts taken from three
    double twoPct = 0.5, threePct = 0.35, ftPct = 0.77;
    double ftRate = 0.25;  // free-throw attempts per field-goal attempt
    double offReb = 1.0, defReb = 2.0, assist = 2.0, steal = 1.0, block = 0.5, turnover = 1.0, foul = 2.0;

    // Whole years of age on a day.
    int ageOn(const QDate& day) const
    {
        int age = day.year() - born.year();
        if (day.month() < born.month() || (day.month() == born.month() && day.day() < born.day())) --age;
        return age;
    }
    // Weight of his shots among his team-mates': stars shoot more.
    double usage() const { return std::max(0.35, 1.0 + (skill - 50.0) / 40.0); }
};

} // namespace zorvex
