#pragma once

#include "grid/CellStyle.h"

#include <QColor>
#include <QString>

namespace zorvex {

class ResultSet;

// The marks of the line-standings game lists and of the head-to-head list, as pure functions of
// a row (SEASON, GKEY, GDATE, HTEAM, ATEAM, home points, away points by position; the game lists
// then LS, GS, LT, GT):
// - a row the marked team lost gets the loss background (a tied score is no loss);
// - the marked team's name and points cells are bold (the HTEAM/HF or ATEAM/AF columns);
// - the LS and GS cells show the spread result: sky blue for a cover, money green for a push;
// - the LT and GT cells show the total result: sky blue for an over, money green for a push.
class LineMarks {
public:
    static inline const QColor kLossBackground = QColor(224, 223, 230);
    static inline const QColor kBeaten = QColor(166, 202, 240);  // cover or over
    static inline const QColor kPush = QColor(192, 220, 192);    // money green

    enum class Result { Short, Push, Beaten };
    // The team's margin against its handicap: beaten when the margin is above minus the handicap.
    static Result spread(double margin, double handicap);
    // The segment's points against the line total.
    static Result total(double points, double line);

    static CellStyle cell(const ResultSet& rows, int row, int column, const QString& markedTeam);
};

} // namespace zorvex
