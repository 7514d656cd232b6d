#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;

namespace zorvex {

// The choice lists that the shell fills for the views: team lists (refilled on every league
// connect), fantasy-team lists, fixed lists (filled once at start) and the address lists
// kept in the settings table. Views register their boxes; the shell fills them. A box
// registered after its kind was filled (a view made when it is first shown) is filled at once
// with what the others got.
class ChoiceLists {
public:
    // A team list, with optional leading items ("Все команды" ...). When restoreFavourite is
    // set, the saved favourite team index is selected instead of the first item.
    void addTeamList(QComboBox* box, QStringList leadingItems = {}, bool restoreFavourite = false);
    void addFantasyTeamList(QComboBox* box);
    // A fixed list: its items and selection come from fixedItems() by the box's object name.
    void addFixedList(QComboBox* box);
    // An address list read from a settings row (0 = portals, 1 = injury reports).
    void addSettingsList(QComboBox* box, int settingsRow);

    // Fills the team lists; favouriteIndex is the saved selection of the favourite-team list.
    // Selections are set with signals blocked, so no change handler runs and nothing is written.
    void fillTeamLists(const QStringList& teams, int favouriteIndex);
    void fillFantasyTeamLists(const QStringList& fantasyTeams);
    // The same with the entry `selected` chosen in every list, or none when it is not there.
    void fillFantasyTeamLists(const QStringList& fantasyTeams, const QString& selected);
    void fillFixedLists();
    // rows: the settings rows in table order, each its 22 values (Name, 20 fields, selection).
    void fillSettingsLists(const QList<QStringList>& rows);

    struct FixedList {
        QStringList items;
        int selected = 0;
    };
    // The fixed lists of the program by object name; empty items when the name is unknown.
    static FixedList fixedItems(const QString& objectName);

private:
    struct TeamList {
        QPointer<QComboBox> box;
        QStringList leading;
        bool restoreFavourite;
    };
    struct SettingsList {
        QPointer<QComboBox> box;
        int row;
    };
    static void fillTeamList(const TeamList& list, const QStringList& teams, int favouriteIndex);
    static void fillFantasyTeamList(QComboBox* box, const QStringList& fantasyTeams, const std::optional<QString>& selected);
    static void fillFixedList(QComboBox* box);
    static void fillSettingsList(const SettingsList& list, const QList<QStringList>& rows);

    // What the last fill of each kind put in: a box registered later gets the same.
    struct TeamFill {
        QStringList teams;
        int favouriteIndex;
    };
    struct FantasyFill {
        QStringList teams;
        std::optional<QString> selected;
    };
    std::optional<TeamFill> teamFill_;
    std::optional<FantasyFill> fantasyFill_;
    bool fixedFilled_ = false;
    std::optional<QList<QStringList>> settingsFill_;

    QList<TeamList> teamLists_;
    QList<QPointer<QComboBox>> fantasyLists_;
    QList<QPointer<QComboBox>> fixedLists_;
    QList<SettingsList> settingsLists_;
};

} // namespace zorvex
