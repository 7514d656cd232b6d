#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace zorvex {

// One player's line of a game, the columns of the player box-score table.
struct PlayerLine {
    int player = 0;      // PADR
    QString name;        // Player
    int team = 0;        // PTEAMADR (and PTeam)
    int opponent = 0;    // WTEAMADR
    int place = 0;       // PSB: 1-5 the starters
    int minutes = 0;
    int fgm = 0, fga = 0, tgm = 0, tga = 0, ftm = 0, fta = 0;
    int oreb = 0, treb = 0, ast = 0, to = 0, stl = 0, blk = 0, pf = 0;
    int points() const { return 2 * fgm + tgm + ftm; }
};

// One team's line of a game, the columns of the team box-score table.
struct TeamLine {
    int team = 0, opponent = 0;
    int quarters[4] = {0, 0, 0, 0};
    int overtime = 0;    // points of every overtime together
    int final() const { return quarters[0] + quarters[1] + quarters[2] + quarters[3] + overtime; }
    int fgm = 0, fga = 0, tgm = 0, tga = 0, ftm = 0, fta = 0;
    int oreb = 0, treb = 0, ast = 0, to = 0, stl = 0, blk = 0, pf = 0;
};

// The betting line of one team for a game, in tenths of a point.
struct LineRow {
    int team = 0;
    int spread = 0;      // GFora: the team's handicap
    int total = 0;       // GTotal
};

// A played game: both team lines (home first), the players of both teams, the lines.
struct GameRecord {
    int key = 0;
    int season = 0;
    QDate date;
    int home = 0, away = 0;
    int overtimes = 0;
    TeamLine teams[2];
    std::vector<PlayerLine> players; // home players first, each team by place
    bool hasLine = false;
    LineRow lines[2];                 // home, away

    int winner() const { return teams[0].final() > teams[1].final() ? teams[0].team : teams[1].team; }
};

} // namespace zorvex
