#pragma once

#include <QWidget>

namespace zorvex {

class Shell;

// " Статистика команд  ": the teams' game statistics, the quarter analysis and the team charts.
class TeamStatsTab : public QWidget {
    Q_OBJECT
public:
    TeamStatsTab(Shell& shell, QWidget* parent = nullptr);
};

} // namespace zorvex
