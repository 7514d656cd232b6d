#pragma once

#include "grid/CellStyle.h"

#include <QDate>
#include <QString>

namespace zorvex {

class ResultSet;

// The texts and cell rule of the box score window.
class BoxScoreRules {
public:
    // "[45.3%]   [0.0%]   [100.0%]": field goals, three-pointers, free throws, one decimal each.
    static QString percentages(double fieldGoals, double threes, double freeThrows);
    // "[" + date + "]" with the date in the short form of the grids; "[]" without a game.
    static QString dateLabel(const QDate& date);
    // "[date] home-away": the window's title in the manager.
    static QString title(const QDate& date, const QString& home, const QString& away);
    // Starters (box-score place PSB below 6) are drawn bold; the others keep the grid's font.
    static CellStyle starterStyle(const ResultSet& rows, int row, int column);
};

} // namespace zorvex
