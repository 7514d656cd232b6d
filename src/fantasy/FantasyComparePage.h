#pragma once

#include <QWidget>

class QCheckBox;
class QTableView;

namespace zorvex {

class FantasyCategoryVerdict;
class FantasyCompareStorePanel;
class FantasyRatingPanel;
class ViewHost;

// The comparison sub-tab: two fantasy rosters rated one after the other, their summary rows
// one above the other between the two player grids, so that two teams (one roster before and
// after a trade, say) compare column by column.
class FantasyComparePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirstSlot = 10;
    static constexpr int kFirstSummarySlot = 13;
    static constexpr int kSecondSummarySlot = 11;
    static constexpr int kSecondSlot = 12;
    static constexpr int kVerdictSlot = 34;

    FantasyComparePage(ViewHost& host, QWidget* parent = nullptr);

    FantasyRatingPanel* panel() const { return panel_; }
    FantasyCompareStorePanel* store() const { return store_; }

    // "Просмотр": rates list 1, then list 2; a list without lines leaves its grids as they were.
    void sButton2Click();

private:
    // Under the summaries: each rated category's figures of both rosters and its winner.
    void showVerdict(const FantasyCategoryVerdict& verdict);

    ViewHost& host_;
    FantasyRatingPanel* panel_;
    FantasyCompareStorePanel* store_;
    QTableView* firstRated_;
    QTableView* firstSummary_;
    QTableView* secondSummary_;
    QTableView* secondRated_;
    QTableView* verdict_;
    QCheckBox* projecting_;
};

} // namespace zorvex
