#pragma once

// The program's list of every query text, with the subjects of the hand-made league, for tests
// that run them all.

#include "league/QueryTextList.h"
#include "league/SeasonContext.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace zorvex::testviews {

// What the texts ask about; the defaults are those of the hand-made league, season 2.
struct ViewTextSubjects : QuerySubjects {
    ViewTextSubjects()
    {
        team = QStringLiteral("O'Brien City");
        home = QStringLiteral("Boston");
        otherTeam = QStringLiteral("Denver");
        player = 101;
        otherPlayer = 201;
        playerName = QStringLiteral("D.O'Dell");
        otherPlayerName = QStringLiteral("A.Archer");
        game = 3;
        lastGame = 8;
        digits = QStringLiteral("02");
        day = QDate(2008, 1, 5);
        lastDay = QDate(2008, 1, 10);
        today = QDate(2008, 1, 9);
    }
};

// (name, text) of every text of the program that reads (the list's writes left out).
std::vector<std::pair<std::string, QStringList>> everyViewText(const SeasonContext& s, const ViewTextSubjects& x = {});

} // namespace zorvex::testviews
