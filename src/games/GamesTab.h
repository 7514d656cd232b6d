#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QKeyEvent;

namespace zorvex {

class CalendarView;
class GamesDayDialog;
class GamesControlPanel;
class HeadToHeadPanel;
class ResultsView;
class ViewHost;

// Games tab: the conference standings at the top; below them the season calendar, the
// control panel with the head-to-head and team-games listings, and the results.
class GamesTab : public QWidget {
    Q_OBJECT
public:
    GamesTab(ViewHost& host, QWidget* parent = nullptr);

    // The buttons of the tab, as commands (errors are shown, never thrown).
    void sButton17Click();  // calendar: whole season, last row
    void Button10Click();   // calendar: the filter's team, on the working date
    void Button7Click();    // results: whole season, last row, balances cleared
    void Button5Click();    // head-to-head of ComboBoxEx3 and ComboBoxEx4
    void Button6Click();    // games of ComboBoxEx2
    void Button8Click();    // turn: swap the head-to-head teams
    // The games of a play-off series in the results, its first team marked.
    void showSeries(const QString& seasonIndex, const QString& teamTable, const QString& first, const QString& second);
    void GamesTClick();     // the games-of-the-day window (modal; returns once it is shown)
    // The open games-of-the-day window, if any.
    GamesDayDialog* findDayWindow() const;
    // A key press anywhere in the window: the space bar opens the games of the day.
    void keyPreview(QKeyEvent* event, bool& handled);
    // Patterns of the names of the controls of the windows this tab opens while the program runs.
    static QStringList runtimeControlNames();

    CalendarView* calendar() const { return calendar_; }
    ResultsView* results() const { return results_; }
    GamesControlPanel* controls() const { return controls_; }
    HeadToHeadPanel* headToHead() const { return headToHead_; }

signals:
    // A double click on a standings row: the team's roster is wanted.
    void rosterWanted(const QString& team);
    // The calendar's current game moved: its home and away teams.
    void calendarGameChanged(const QString& home, const QString& away);
    // The games of the day list the newest season: it is to be selected (an entry of the season
    // list) before the window opens, so the receiver is connected directly.
    void seasonWanted(int listIndex);

private:
    void seasonResults();
    void chooseDayGame(qint64 gameKey, int column);

    ViewHost& host_;
    CalendarView* calendar_;
    GamesControlPanel* controls_;
    HeadToHeadPanel* headToHead_;
    ResultsView* results_;
    QPointer<GamesDayDialog> dayWindow_;
    bool dayWindowQueued_ = false;
};

} // namespace zorvex
