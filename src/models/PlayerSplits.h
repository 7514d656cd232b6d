#pragma once

#include "data/ResultSet.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace zorvex {

// One player's games of a season cut into splits: all of them, home and away, wins and losses,
// each month, by the days of rest before the game, his last five and last ten, and each
// opponent. Every split sums his lines; the table shows them per game or per 36 minutes with
// the shooting percentages of the sums.
class PlayerSplits {
    Q_DECLARE_TR_FUNCTIONS(PlayerSplits)
public:
    // One game of the player with his line.
    struct Game {
        QDate date;
        bool home = false;
        int ownPoints = 0;       // his team's final points
        int opponentPoints = 0;  // the opponent's
        QString opponent;
        double minutes = 0;
        int fgm = 0, fga = 0, tgm = 0, tga = 0, ftm = 0, fta = 0;
        int rebounds = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0, points = 0;
    };

    // The sums of the lines of one split's games.
    struct Totals {
        int games = 0;
        double minutes = 0;
        int fgm = 0, fga = 0, tgm = 0, tga = 0, ftm = 0, fta = 0;
        int rebounds = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0, points = 0;

        void add(const Game& game);
        // Percentages (0 to 100) of the sums; nothing when there was no attempt.
        std::optional<double> fieldGoals() const;
        std::optional<double> threes() const;
        std::optional<double> freeThrows() const;
        // (FGM + 0.5 x 3PM) / FGA.
        std::optional<double> effectiveFieldGoals() const;
        // PTS / (2 x (FGA + 0.44 x FTA)).
        std::optional<double> trueShooting() const;
    };

    struct Split {
        QString name;
        Totals totals;
    };

    // The table's columns after the split's name.
    static const QStringList kColumns;

    // The games read by the split games' query (PlayerStatsQueries: playerSplitGames), in order.
    static std::vector<Game> gamesOf(const ResultSet& rows);

    // The splits of the games (oldest first): "Всего", "Дома", "В гостях", "Победы", "Поражения",
    // the months in the order they come, "0 дней отдыха", "1 день отдыха", "2+ дня отдыха" (the
    // days between a game and his previous one; his first game has none), "Последние 5",
    // "Последние 10", then "vs " and each opponent by name.
    static std::vector<Split> split(const std::vector<Game>& games);

    // One row per split: the name, G, then the counting columns per game (per 36 minutes when
    // per36) and the percentages; a split without games or minutes leaves them empty.
    static ResultSet table(const std::vector<Split>& splits, bool per36);

    // The month's name as the splits show it (1 to 12).
    static QString monthName(int month);
};

} // namespace zorvex
