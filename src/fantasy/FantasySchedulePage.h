#pragma once

#include <QDate>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTableView;

namespace zorvex {

class ViewHost;

// The weekly schedule counter page: games per team in every week of the season; the codes of
// the column titles, the key above the grid and the logos are one set, the league's own teams.
// A double click on a week asks for that week as the fantasy period.
class FantasySchedulePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 23;
    static constexpr int kLegendTeamsPerLine = 11;
    static constexpr int kTeamColumnWidth = 29;

    FantasySchedulePage(ViewHost& host, QWidget* parent = nullptr);

    // "Подсчитать": counts the weeks of the current season.
    void sButton4Click();
    // A double click on a week: weekChosen with the week's Monday.
    void DBGridEh23DblClick();

signals:
    void weekChosen(const QDate& monday);

private:
    void countWeeks();
    // The key of the team codes for the league's teams.
    void showLegend();

    ViewHost& host_;
    QLabel* legend_;
    QProgressBar* gauge_;
    QTableView* grid_;
};

} // namespace zorvex
