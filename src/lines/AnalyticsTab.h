#pragma once

#include <QWidget>

class QTabWidget;

namespace zorvex {

class Shell;

// Analytics tab: betting-line standings, team and player analytics.
class AnalyticsTab : public QWidget {
    Q_OBJECT
public:
    AnalyticsTab(Shell& shell, QWidget* parent = nullptr);

signals:
    // The fuller player statistics of the fantasy tab are wanted.
    void fantasyRankingWanted();

private:
    Shell& shell_;
    QTabWidget* pages_;
};

} // namespace zorvex
