#pragma once

#include "league/SeasonContext.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zorvex {

// What the listed texts ask about: teams, players, games and days of the league they run on.
struct QuerySubjects {
    QString team;       // the team most views show
    QString home;       // the home team of the game below
    QString otherTeam;
    qint64 player = 0;
    qint64 otherPlayer = 0;
    QString playerName;  // a box-score name of the team's player
    QString otherPlayerName;
    qint64 game = 0;      // home against team
    qint64 lastGame = 0;  // a later game of the season
    QString digits;       // the season's two digits (the box-score tables)
    QDate day;            // the game's day
    QDate lastDay;
    QDate today;
};

// One text of the program: a name that says which builder and which choice made it.
struct QueryText {
    enum class Kind { Read, Write };
    std::string name;
    QStringList lines;
    Kind kind = Kind::Read;
};

// Every query text the program runs through the league's connections, built by the same
// builders the program calls, with each choice a view, the shell, the settings, the weekly
// counter or the refresh loader makes: the reads first, then the writes (a write changes the
// league, so it is run in a transaction that is taken back).
std::vector<QueryText> everyQueryText(const SeasonContext& season, const QuerySubjects& subjects);

} // namespace zorvex
