#pragma once

#include <QWidget>

class QLabel;

namespace zorvex {

class Shell;

// Teams tab: the team tiles under the division header and the roster analysis.
class TeamsTab : public QWidget {
    Q_OBJECT
public:
    TeamsTab(Shell& shell, QWidget* parent = nullptr);

    // The header above the team tiles: six NBA divisions, or one "League" for the WNBA.
    void showLeagueHeader(const QString& league);
    static QString divisionHeader(const QString& league);

private:
    Shell& shell_;
    QLabel* divisions_;
};

} // namespace zorvex
