#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zorvex {

// A team as the feeds name it.
struct FeedTeamRef {
    qint64 teamId = 0;
    QString tricode;   // "BOS"
    QString city;      // "Boston"
    QString name;      // "Celtics"
};

// What kind of game an id names: its third digit (XXXYYGGGGG, XXX = league id and kind).
enum class FeedGameKind { Preseason, Regular, AllStar, Playoff, Other };

// One game of the season schedule.
struct FeedScheduleGame {
    QString gameId;      // "0022600101"
    FeedGameKind kind = FeedGameKind::Other;
    int status = 1;      // 1 scheduled, 2 live, 3 final
    bool postponed = false;
    QDate date;          // the game's date, Eastern time
    FeedTeamRef home, away;
};

// The season schedule: its season and the games of the kinds a league keeps, plus the games
// that could not be read, each named with why.
struct FeedSchedule {
    QString seasonYear;  // "2025-26" (NBA), "2026" (WNBA)
    int firstYear = 0;   // 2025
    bool crossesYear = false;
    std::vector<FeedScheduleGame> games;
    QStringList refused;
};

struct FeedShooting {
    int fgm = 0, fga = 0, tgm = 0, tga = 0, ftm = 0, fta = 0;
    int oreb = 0, treb = 0, ast = 0, to = 0, stl = 0, blk = 0, pf = 0, points = 0;
};

struct FeedPlayerBox {
    qint64 personId = 0;
    QString firstName, familyName;
    QString jersey;      // "7", may be empty
    QString position;    // starters only: "SF"
    double minutes = 0;  // decimal minutes, to the hundredth: 25:01 is 25.02
    FeedShooting stats;
};

struct FeedTeamBox {
    FeedTeamRef team;
    int score = 0;
    int quarters[4] = {0, 0, 0, 0};
    int overtime = 0;    // every overtime together
    FeedShooting stats;
    std::vector<FeedPlayerBox> players;  // those who played, in box-score order
};

// A game's box score: home team first.
struct FeedBoxScore {
    QString gameId;
    int status = 0;
    FeedTeamBox teams[2];
};

// Today's line of a game, in tenths of a point: the home team's spread and the total.
struct FeedGameLine {
    QString gameId;
    std::optional<int> homeSpread;
    std::optional<int> total;
};

struct FeedOdds {
    std::vector<FeedGameLine> games;
    QStringList refused;
};

} // namespace zorvex
