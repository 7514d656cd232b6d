#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace zorvex {

class FantasyRosterList;
class ViewHost;

// The two roster lists of the comparison sub-tab ("1]" and "2]") and what fills them: a league
// team's players, the stored teams. The list whose button is checked is the active one; the
// buttons below the lists work on it. Save replaces the team a list was loaded from or stored
// as; a list that has no team yet is stored under a name asked for.
class FantasyCompareStorePanel : public QWidget {
    Q_OBJECT
public:
    FantasyCompareStorePanel(ViewHost& host, QWidget* parent = nullptr);

    FantasyRosterList* roster(int list) const { return list == 0 ? first_ : second_; }
    QString teamCaption(int list) const;

    void sComboBox1Change();
    void sListBox1DblClick();
    void sButton7Click();
    void sButton6Click();
    void sButton9Click();
    void sButton3Click();

private:
    FantasyRosterList* activeList() const;
    QLabel* activeCaption() const;
    // The caption of the active list names its team (loaded or stored), not the start's "...".
    bool& activeNamed();
    void listLeagueTeam();
    void load();
    void save();

    ViewHost& host_;
    QComboBox* leagueTeam_;
    QListWidget* leaguePlayers_;
    QRadioButton* firstChosen_;
    QRadioButton* secondChosen_;
    QLabel* firstCaption_;
    QLabel* secondCaption_;
    FantasyRosterList* first_;
    FantasyRosterList* second_;
    QComboBox* teams_;
    bool firstNamed_ = false;
    bool secondNamed_ = false;
};

} // namespace zorvex
