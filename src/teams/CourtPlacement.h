#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace zorvex {

// One roster row as the court diagrams read it.
struct CourtPlayer {
    QString text;                    // name and position text (c1)
    double eff = 0;                  // efficiency (c14)
    std::array<int, 5> flags{};      // p1..p5: point guard ... centre
    QString height;                  // c15 as text
    QString weight;                  // c16 as text
    QDate born;                      // c17
};

// One of the ten places: court 1 places 1..5 are indexes 0..4, court 2 places 1..5 are 5..9.
struct CourtPlace {
    QString text = QStringLiteral("empty");
    int value = 0;
    QString label;  // what the name label shows: text (cut) + "[" + value + "]"
    QString info;   // height, weight and age; empty when the place has no player or value 0
};

// Places the best players of a roster on the two courts: the first five by position, then the
// next five from the players left. Pure: roster rows in roster order (best EFF first), the ten
// places with their labels out.
class CourtPlacement {
public:
    static constexpr int kPlaces = 10;
    static constexpr int kMaxPlayers = 25;
    static constexpr int kLongName = 17;

    using Result = std::array<CourtPlace, kPlaces>;

    static Result place(const std::vector<CourtPlayer>& roster, const QDate& gamesDay);

    // Object names of the name labels (PG1 ... C2); the info labels add "info".
    static QString labelName(int place);
    // 1..5 of a player's flags; 0 when no position is flagged.
    static int mainPlace(const std::array<int, 5>& flags);
    static int secondPlace(const std::array<int, 5>& flags);
    // EFF as the courts count it: rounded to the nearest integer, halves to even.
    static int value(double eff);
    // Whole 365-day years from the birth date to the day, rounded down.
    static int age(const QDate& born, const QDate& day);
    // The name label of a place: a text longer than 17 characters is cut before its first blank.
    static QString nameLabel(const QString& text, int value, bool padValue);
};

} // namespace zorvex
