#pragma once

#include <QWidget>

class QTabWidget;

namespace zorvex {

class FantasyRankingPage;
class FantasySchedulePage;
class Shell;

// Fantasy tab: ratings, fantasy teams, comparison, schedule counter.
class FantasyTab : public QWidget {
    Q_OBJECT
public:
    FantasyTab(Shell& shell, QWidget* parent = nullptr);

    // Brings the ranking sub-tab to the front.
    void showRanking();

    FantasyRankingPage* ranking() const { return ranking_; }
    FantasySchedulePage* schedule() const { return schedule_; }

private:
    Shell& shell_;
    QTabWidget* pages_;
    FantasyRankingPage* ranking_;
    FantasySchedulePage* schedule_;
};

} // namespace zorvex
