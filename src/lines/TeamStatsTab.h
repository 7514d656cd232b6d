#pragma once

#include <QWidget>

namespace zorvex {

class ViewHost;

// " Статистика команд  ": the teams' game statistics, the quarter analysis and the team charts.
class TeamStatsTab : public QWidget {
    Q_OBJECT
public:
    TeamStatsTab(ViewHost& host, QWidget* parent = nullptr);
};

} // namespace zorvex
