#pragma once

#include <QWidget>

class QTabWidget;

namespace zorvex {

class ViewHost;

// Analytics tab: betting-line standings, team and player analytics.
class AnalyticsTab : public QWidget {
    Q_OBJECT
public:
    AnalyticsTab(ViewHost& host, QWidget* parent = nullptr);

signals:
    // The fuller player statistics of the fantasy tab are wanted.
    void fantasyRankingWanted();

private:
    ViewHost& host_;
    QTabWidget* pages_;
};

} // namespace zorvex
