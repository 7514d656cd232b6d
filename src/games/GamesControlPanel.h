#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace zorvex {

// The navigation of the calendar and the results between their grids: the calendar's
// "Refresh", "First", "Last" and team filter ("Расписание матчей :" with "Go"), and the
// results' "Refresh", "First", "Last". The games tab connects the buttons.
class GamesControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit GamesControlPanel(QWidget* parent = nullptr);

    QPushButton* calendarRefresh() const { return sButton17_; }
    QPushButton* calendarFirst() const { return sButton18_; }
    QPushButton* calendarLast() const { return sButton19_; }
    QComboBox* calendarTeam() const { return ComboBoxEx19_; }
    QPushButton* calendarGo() const { return Button10_; }
    QPushButton* resultsRefresh() const { return Button7_; }
    QPushButton* resultsFirst() const { return BFirst_; }
    QPushButton* resultsLast() const { return BLast_; }

private:
    QPushButton* sButton17_;
    QPushButton* sButton18_;
    QPushButton* sButton19_;
    QComboBox* ComboBoxEx19_;
    QPushButton* Button10_;
    QPushButton* Button7_;
    QPushButton* BFirst_;
    QPushButton* BLast_;
};

} // namespace zorvex
