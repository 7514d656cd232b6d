#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;

namespace zorvex {

class ViewHost;

// The page " Сплиты игрока ": one player's games of the season, whatever his team, cut into
// splits (home and away, wins and losses, months, days of rest, his last games, opponents),
// per game or per 36 minutes, with the shooting percentages of each split. The player is the
// one chosen in SplitsPlayerCB or the one last clicked in the averages.
class PlayerSplitsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 45;
    static inline const QString kSpec =
        QStringLiteral("Split<<<!G!MIN!PTS!REB!AST!STL!BLK!TO!FG%!3P%!FT%!eFG%!TS%!");

    PlayerSplitsPage(ViewHost& host, QWidget* parent = nullptr);

    // The player of that box-score name who played for the team: chosen in the box, his splits shown.
    void showPlayer(const QString& player, const QString& team);
    // The splits of the player chosen in the box.
    void showChosen();

    QComboBox* players() const { return players_; }
    QTableView* grid() const { return grid_; }

private:
    void fillPlayers();
    void showSplits(qint64 player, const QString& name);

    ViewHost& host_;
    QComboBox* players_;
    QCheckBox* per36_;
    QLabel* title_;
    QTableView* grid_;
};

} // namespace zorvex
