#pragma once

#include "demo/DemoPlayer.h"
#include "demo/DemoRandom.h"
#include "demo/LeagueRules.h"

#include <QSet>
#include <QVector>

namespace zorvex {

// One row of plpos: a position code and the places it covers.
struct PositionCode {
    QString code;
    int flags = 0;
};

// Makes players: names that are unique within the league, a position with a body that fits
// it, an age, a level and the tendencies of the position; and ages them season by season.
class PlayerFactory {
public:
    PlayerFactory(const LeagueRules& rules, DemoRandom random);

    // The position codes of plpos, in table order.
    static const QVector<PositionCode>& positions();
    static int flagsOf(const QString& code);

    // A player aged `age` on `seasonStart`, at the given level.
    DemoPlayer create(const QString& position, const QDate& seasonStart, int age, double skill);
    // A player for the first season of the league: any age from 19 to 35.
    DemoPlayer veteran(const QString& position, const QDate& seasonStart);
    // A newcomer: 19 to 22 years old, below the average level.
    DemoPlayer rookie(const QString& position, const QDate& seasonStart);
    // One summer: skill moves with age.
    void age(DemoPlayer& player, const QDate& seasonStart);
    // The position that a roster lacks most, to keep five places covered.
    QString positionNeeded(const QVector<const DemoPlayer*>& roster);

private:
    void name(DemoPlayer& player);
    void body(DemoPlayer& player);
    void tendencies(DemoPlayer& player);

    LeagueRules rules_;
    DemoRandom random_;
    QSet<QString> boxNames_;
};

} // namespace zorvex
