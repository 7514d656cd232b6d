#pragma once

// Every variant of every view query text, for tests that run them all.

#include "league/SeasonContext.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace zorvex::testviews {

// What the texts ask about; the defaults are those of the hand-made league, season 2.
struct ViewTextSubjects {
    QString team = QStringLiteral("O'Brien City");  // the team most views show
    QString home = QStringLiteral("Boston");        // the home team of the game below
    QString otherTeam = QStringLiteral("Denver");
    qint64 player = 101;
    qint64 otherPlayer = 201;
    QString playerName = QStringLiteral("D.O'Dell");  // a box-score name of the team's player
    QString otherPlayerName = QStringLiteral("A.Archer");
    qint64 game = 3;      // home against team
    qint64 lastGame = 8;  // a later game of the season
    QString digits = QStringLiteral("02");
    QDate day = QDate(2008, 1, 5);  // the game's day
    QDate lastDay = QDate(2008, 1, 10);
    QDate today = QDate(2008, 1, 9);
};

// (name, text) of every view text of the program, with each choice a view offers.
std::vector<std::pair<std::string, QStringList>> everyViewText(const SeasonContext& s, const ViewTextSubjects& x = {});

} // namespace zorvex::testviews
