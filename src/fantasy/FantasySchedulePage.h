#pragma once

#include <QDate>
#include <QWidget>

class QProgressBar;
class QTableView;

namespace zorvex {

class Shell;

// The weekly schedule counter page: games per team in each of the season's first 25 weeks;
// a double click on a week asks for that week as the fantasy period.
class FantasySchedulePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 23;
    static const QStringList kLegend;

    FantasySchedulePage(Shell& shell, QWidget* parent = nullptr);

    // "Подсчитать": counts the weeks of the current season.
    void sButton4Click();
    // A double click on a week: weekChosen with the week's Monday.
    void DBGridEh23DblClick();

signals:
    void weekChosen(const QDate& monday);

private:
    void countWeeks();

    Shell& shell_;
    QProgressBar* gauge_;
    QTableView* grid_;
};

} // namespace zorvex
