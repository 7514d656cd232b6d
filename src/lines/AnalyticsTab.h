#pragma once

#include <QWidget>

namespace zorvex {

class Shell;

// Analytics tab: betting-line standings, team and player analytics.
class AnalyticsTab : public QWidget {
    Q_OBJECT
public:
    AnalyticsTab(Shell& shell, QWidget* parent = nullptr);

private:
    Shell& shell_;
};

} // namespace zorvex
