#pragma once

#include "models/FantasySummary.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTableView;

namespace zorvex {

class FantasyRatingPanel;
class FantasyTeamStorePanel;
class ViewHost;

// The team statistics sub-tab: one fantasy roster rated player by player with the team's
// summary row under it, a click on a player lists his games, and the summaries kept in a
// notebook.
class FantasyTeamsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 5;
    static constexpr int kSummarySlot = 7;
    static constexpr int kGamesSlot = 6;

    FantasyTeamsPage(ViewHost& host, QWidget* parent = nullptr);

    FantasyRatingPanel* panel() const { return panel_; }
    FantasyTeamStorePanel* store() const { return store_; }

    // "Просмотр": rates the roster.
    void Button1120Click();
    void DBGridEh5CellClick();
    // "Save to notebook": the summary row as one notebook line.
    void Button12276Click();
    void ListBox8DblClick();

private:
    ViewHost& host_;
    FantasyRatingPanel* panel_;
    FantasyTeamStorePanel* store_;
    QTableView* rated_;
    QTableView* summaryGrid_;
    QTableView* games_;
    QListWidget* notebook_;
    QCheckBox* projecting_;
    std::optional<FantasySummary> summary_;
    QString summaryCaption_;
};

} // namespace zorvex
