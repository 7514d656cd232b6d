#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace zorvex {

class ResultSetModel;
class ViewHost;

// The page " Игровая статистика  ": per-game averages of the season's players (all of them or
// one team's, over all, home or away games); a click on a player lists his games of the season
// for the team of the clicked row, and a double click on a game opens its box score.
class PlayerStatsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAveragesSlot = 1;
    static constexpr int kGameLogSlot = 3;
    static inline const QString kAveragesSpec =
        QStringLiteral("Player<<<!Team!Min!FPM!FPA!FG%!3PM!3PA!3P%!FTM!FTA!FT%!OR!TR!Ast!TOs!Stl!Blk!PF!Pts!eFG%:35!TS%!");
    static inline const QString kGameLogSpec =
        QStringLiteral("Date!Player!WTeam!Min!FPM!FPA!3PM!3PA!FTM!FTA!OR!TR!Ast!TOs!Stl!Blk!PF!Pts!xxx!W/L!@:16!");

    PlayerStatsPage(ViewHost& host, QWidget* parent = nullptr);

    // "Просмотр": the averages for the chosen players and arena.
    void Button12Click();
    // A click on a row of the averages: that player's games for that row's team.
    void DBGridEh3CellClick(int row);
    // Choosing a team in PlSTEX selects "игроки команды".
    void PlSTEXChange();

    QComboBox* team() const { return team_; }
    QTableView* averagesGrid() const { return averages_; }
    QTableView* gameLogGrid() const { return gameLog_; }

signals:
    // "Перейти!": the fuller player statistics of the fantasy tab are wanted.
    void fantasyRankingWanted();
    // A row of the averages was clicked: its player (box-score name) and team.
    void playerClicked(const QString& player, const QString& team);

private:
    void showAverages();
    void showGameLog(const QString& player, const QString& team);
    QString arenaText() const;

    ViewHost& host_;
    QPushButton* view_;
    QRadioButton* allPlayers_;
    QRadioButton* teamPlayers_;
    QComboBox* team_;
    QComboBox* arena_;
    QTableView* averages_;
    ResultSetModel* averagesModel_;
    QLabel* averagesTitle_;
    QTableView* gameLog_;
    ResultSetModel* gameLogModel_;
    QLabel* gameLogTitle_;
};

} // namespace zorvex
