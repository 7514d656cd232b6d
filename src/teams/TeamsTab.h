#pragma once

#include "teams/CourtPlacement.h"

#include <QWidget>

class QLabel;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace zorvex {

class CourtView;
class ResultSetModel;
class TeamTiles;
class ViewHost;

// Teams tab: the team tiles under the division header and, below them, the roster analysis
// of one team: its logo, its players' season averages and the two court diagrams.
class TeamsTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 0;
    static inline const QString kColumnSpec = QStringLiteral(
        "Player<<<!Team<<<!Gms!Min!FG%!3PM!FT%!REB!AST!TOs!STL!BLK!PTS!EFF!H[cm]!W[kg]!Born!xxx!xxx!xxx!xxx!xxx!xxx!xxx!");

    TeamsTab(ViewHost& host, QWidget* parent = nullptr);

    // The header above the team tiles: six NBA divisions, or one "League" for the WNBA.
    void showLeagueHeader(const QString& league);
    static QString divisionHeader(const QString& league);

    // Shows a team: name, logo, roster and courts. Errors are reported as a command's.
    void TeamRShow(const QString& team);
    // A click on a team tile.
    void DBText1Click(const QString& team) { TeamRShow(team); }

    QString shownTeam() const { return team_; }
    TeamTiles* tiles() const { return tiles_; }
    QTableView* roster() const { return grid_; }
    ResultSetModel* rosterModel() const { return model_; }
    const CourtPlacement::Result& places() const { return places_; }

private:
    void showTeam(const QString& team);
    void showLogo(const QString& team);
    void fillTiles();
    void buildAnalysisPage(QWidget* page);

    ViewHost& host_;
    QLabel* divisions_;
    TeamTiles* tiles_;
    QLabel* teamName_;
    QRadioButton* currentRoster_;
    QRadioButton* historyRoster_;
    QTabWidget* pages_;
    QTableView* grid_ = nullptr;
    ResultSetModel* model_ = nullptr;
    CourtView* first_ = nullptr;
    CourtView* second_ = nullptr;
    QLabel* logo_;
    QString team_;
    CourtPlacement::Result places_;
};

} // namespace zorvex
