#pragma once

#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace zorvex {

class FantasyRatingPanel;
class ViewHost;

// The ranking sub-tab: every player of the league (or of one team) rated by the ticked
// categories, with the conditions a player must meet; a click lists his games, a double
// click opens his profile.
class FantasyRankingPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 8;
    static constexpr int kGamesSlot = 9;
    static constexpr int kGridWidth = 824;

    FantasyRankingPage(ViewHost& host, QWidget* parent = nullptr);

    FantasyRatingPanel* panel() const { return panel_; }

    // "Просмотр": runs the rating with this sub-tab's panel, team and conditions.
    void Button1288Click();
    // A click on a rated player: his games of the season.
    void DBGridEh8CellClick();

private:
    void buildConditions(int top);
    void buildTeamChoice(int top);
    void buildScoreChoice(int top);
    // The league tags of the stored fantasy teams into the free-agents chooser.
    void refillTags();
    // The pool size kept with the league's settings.
    void readPoolSize();
    void savePoolSize();
    void rank();
    void listGames();

    ViewHost& host_;
    FantasyRatingPanel* panel_;
    QTableView* grid_;
    QTableView* games_;
    QRadioButton* allPlayers_ = nullptr;
    QRadioButton* teamPlayers_ = nullptr;
    QComboBox* team_ = nullptr;
    std::vector<std::pair<QCheckBox*, QDoubleSpinBox*>> conditions_;
    QCheckBox* zCategories_ = nullptr;
    QCheckBox* freeAgents_ = nullptr;
    QComboBox* freeAgentsTag_ = nullptr;
    QSpinBox* zPool_ = nullptr;
};

} // namespace zorvex
