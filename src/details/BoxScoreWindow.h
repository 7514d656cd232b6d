#pragma once

#include "models/BoxScoreModel.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

class QLabel;
class QTableView;
class QWidget;

namespace zorvex {

class ViewHost;

// The contents of a box score window: date, points by quarter, and for each team its players
// (title slot 50 + window slot for the home team, 70 + window slot for the away team) with the
// team totals and shooting percentages. The tables are those of the game's own season.
class BoxScoreWindow {
    Q_DECLARE_TR_FUNCTIONS(BoxScoreWindow)

public:
    explicit BoxScoreWindow(ViewHost& host) : host_(host) {}

    // Builds the box score of the game into the panel of the slot and returns the window's title.
    QString build(QWidget* panel, int slot, qint64 gameKey);

private:
    using Game = BoxScoreModel::Game;
    using Side = BoxScoreModel::Side;

    void buildQuarters(QWidget* panel, const Game& game);
    QTableView* buildPlayers(QWidget* panel, const Game& game, Side side);
    QTableView* buildTotals(QWidget* panel, const Game& game, Side side, QTableView* players,
                            QLabel* percentages);

    ViewHost& host_;
};

} // namespace zorvex
