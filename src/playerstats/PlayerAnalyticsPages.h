#pragma once

#include <QTabWidget>

namespace zorvex {

class ViewHost;

// The tab " Статистика игроков  " of the analytics tab: the players' statistics and game logs,
// the players' charts and one player's splits.
class PlayerAnalyticsPages : public QTabWidget {
    Q_OBJECT
public:
    explicit PlayerAnalyticsPages(ViewHost& host, QWidget* parent = nullptr);

signals:
    // The fuller player statistics of the fantasy tab are wanted.
    void fantasyRankingWanted();
};

} // namespace zorvex
