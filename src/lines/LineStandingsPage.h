#pragma once

#include "league/LineQueries.h"
#include "models/LineStatsModel.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorvex {

class BettingFilterChoosers;
class BusyIndicator;
class LeagueSession;
class ViewHost;

// " Таблица и h2h ": two line standings of the season side by side (the left one of every team,
// the right one of a conference), the game lists of their selected teams with the line marks,
// and every meeting of the two selected teams over all seasons. A filter column chooses the
// measure (wins, spread, total), the segment of the game and the home/away filters.
class LineStandingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeftSlot = 15, kRightSlot = 16, kHeadToHeadSlot = 17, kLeftGamesSlot = 18,
                         kRightGamesSlot = 19;
    static inline const QString kGamesColumnSpec = QStringLiteral("xxx!xxx!Date!Home!Away!HF!AF!LS!GS!LT!GT!");
    static inline const QString kHeadToHeadColumnSpec = QStringLiteral("xxx!xxx!Date!Home!Away!HF!AF!");

    // What the grid presenter gets for a measure.
    struct Presentation {
        QString columnSpec;
        QString sortTitle;
    };
    static Presentation presentation(LineMeasure measure);

    LineStandingsPage(ViewHost& host, QWidget* parent = nullptr);
    ~LineStandingsPage() override;

    // The view: the right table with its game list, then the left one with its game list and
    // the head-to-head list.
    void Button100Click();
    // A click on the left table: its team's game list and the head-to-head list.
    void DBGridEh15CellClick();
    // A click on the right table: its team's game list.
    void DBGridEh16CellClick();

    // The measure and segment the choosers ask for.
    LineMeasure measure() const;
    Segment segment() const;

    const QString& leftStandTeam() const { return leftStandTeam_; }
    const QString& rightStandTeam() const { return rightStandTeam_; }

private:
    void makeFilterColumn();
    void makeTablesPage(QWidget* page);
    void makeGamesPage(QWidget* page);
    void run();
    void showStandings(QTableView* grid, int slot, const StandingsFilter& filter, const LineFilters& filters);
    void showGameList(QTableView* grid, int slot, const QString& team);
    void showHeadToHead();
    // What the line views are read with: the league's connection, the season, and while a view
    // of several seasons is built, its progress.
    LineStatsModel model(LeagueSession& league);
    // The team of the grid's current row, or an empty text when there is none.
    static QString currentTeam(const QTableView* grid);
    static void selectRow(QTableView* grid, int row);

    ViewHost& host_;
    QString leftStandTeam_;
    QString rightStandTeam_;

    QPushButton* view_;
    QComboBox* lineKind_;       // sComboBox5
    QComboBox* segment_;        // sComboBox8
    QComboBox* tableType_;      // sComboBox9
    QComboBox* leftWhere_;      // ComboBoxEx11
    QComboBox* leftRest_;       // ComboBoxEx13
    QComboBox* rightWhere_;     // ComboBoxEx12
    QComboBox* rightRest_;      // ComboBoxEx18
    QComboBox* leftTeam_;       // ComboBoxEx9
    QComboBox* rightTeam_;      // ComboBoxEx10
    BettingFilterChoosers* betting_;
    QTabWidget* pages_;
    // Shown while the views read several seasons: each table and game list is one part of it.
    std::unique_ptr<BusyIndicator> busy_;
    int busyPart_ = 0;
    int busyParts_ = 0;
    QTableView* left_;          // DBGridEh15
    QTableView* right_;         // DBGridEh16
    QTableView* headToHead_;    // DBGridEh17
    QTableView* leftGames_;     // DBGridEh18
    QTableView* rightGames_;    // DBGridEh19
};

} // namespace zorvex
