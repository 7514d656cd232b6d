#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zorvex {

class FantasyRosterList;
class ViewHost;

// The fantasy team store of the team statistics sub-tab: a league team's players, the roster
// list built from them (reserves marked, order kept), and the stored teams loaded, added, saved
// and deleted. Save replaces the team the list was loaded from (or added as), the one its
// caption names, whatever the chooser shows by then.
class FantasyTeamStorePanel : public QWidget {
    Q_OBJECT
public:
    static const QString kDuplicateMessage;
    // Save with nothing loaded or added: no team to replace.
    static QString noTeamMessage();

    FantasyTeamStorePanel(ViewHost& host, QWidget* parent = nullptr);

    FantasyRosterList* roster() const { return roster_; }
    // The name of the team loaded into the roster or saved from it ("..." at start).
    QString teamCaption() const;

    void FanCBChange();
    void ListBox6DblClick();
    void Button2128Click();
    void Button1124Click();
    void Button1121Click();
    void Button41255Click();
    void Button1134Click();
    void Button1150Click();

private:
    void listLeagueTeam();
    void load();
    void add();
    void remove();
    void save();

    ViewHost& host_;
    QComboBox* leagueTeam_;
    QListWidget* leaguePlayers_;
    QLabel* caption_;
    FantasyRosterList* roster_;
    QComboBox* teams_;
    QLineEdit* tag_;
    QLineEdit* name_;
    bool named_ = false;  // the caption names the team the list was loaded from or stored as
};

} // namespace zorvex
