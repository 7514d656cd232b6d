#pragma once

#include <QWidget>

class QTabWidget;

namespace zorvex {

class FantasyComparePage;
class FantasyImportPage;
class FantasyRankingPage;
class FantasySchedulePage;
class FantasyTeamsPage;
class ViewHost;

// Fantasy tab: ratings, fantasy teams, comparison, schedule counter.
class FantasyTab : public QWidget {
    Q_OBJECT
public:
    FantasyTab(ViewHost& host, QWidget* parent = nullptr);

    // Top of the sub-tab strip in the tab: below the window's top menu, which reaches 28 pixels
    // down the window, a few pixels into the tab.
    static constexpr int kStripTop = 10;

    // Brings the ranking sub-tab to the front.
    void showRanking();

    FantasyRankingPage* ranking() const { return ranking_; }
    FantasyTeamsPage* teams() const { return teams_; }
    FantasyComparePage* compare() const { return compare_; }
    FantasySchedulePage* schedule() const { return schedule_; }
    FantasyImportPage* import() const { return import_; }

private:
    ViewHost& host_;
    QTabWidget* pages_;
    FantasyRankingPage* ranking_;
    FantasyTeamsPage* teams_;
    FantasyComparePage* compare_;
    FantasySchedulePage* schedule_;
    FantasyImportPage* import_;
};

} // namespace zorvex
