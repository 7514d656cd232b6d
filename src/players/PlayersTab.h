#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace zorvex {

class ResultSetModel;
class ViewHost;

// League player table tab: every player of the selected season with his averages and
// efficiency, under the logo of his current team; a double click opens his profile.
class PlayersTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlot = 100;
    static inline const QString kColumnSpec = QStringLiteral(
        "Player<<<!Team<<<!Gms!Min!FG%!3PM!FT%!REB!AST!TOs!STL!BLK!PTS!EFF!H[cm]!W[kg]!Born!xxx!xxx!");

    PlayersTab(ViewHost& host, QWidget* parent = nullptr);

    // The "Refresh" button: the table of the selected season (also run by the season reload).
    void sBitBtn1Click();
    // The "Search" button: walks the rows whose player name holds the search text; says so
    // when none does.
    void SearchClick();

    QTableView* grid() const { return grid_; }
    ResultSetModel* model() const { return model_; }

private:
    void refresh();

    ViewHost& host_;
    QTableView* grid_;
    ResultSetModel* model_;
    QLineEdit* search_;
    QPushButton* searchButton_;
    QLabel* displayed_;
    QPushButton* refreshButton_;
};

} // namespace zorvex
