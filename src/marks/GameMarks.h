#pragma once

#include "grid/CellStyle.h"

#include <QColor>
#include <QDate>
#include <QString>

namespace zorvex {

class ResultSet;

// The marks of the games grids, as pure functions of a row:
// - calendar (GKey, GDATE, HTEAM, ATEAM): the rows of the working date get the day background;
//   the name cell of the team chosen in the calendar's team filter is bold;
// - results (Season, GKEY, GDATE, home, away, home final, away final, OT, by position, so the
//   season results and both listings are read alike): the marked team's losses get the loss
//   background, its name and score cells are bold, and every cell of an overtime game has the
//   overtime font colour.
class GameMarks {
public:
    static inline const QColor kDayBackground = QColor(201, 198, 208);  // 13682377
    static inline const QColor kLossBackground = QColor(224, 223, 230); // 15130592
    static inline const QColor kOvertimeText = QColor(184, 113, 242);   // 15888824

    // Calendar cell; filterTeam is the text of the team filter's entry (never a team name at
    // "Все матчи").
    static CellStyle calendarCell(const ResultSet& rows, int row, int column, const QDate& gamesDay,
                                  const QString& filterTeam);
    // Results cell; markedTeam empty before any listing.
    static CellStyle resultsCell(const ResultSet& rows, int row, int column, const QString& markedTeam);

    // The parts of the results rule on their own.
    static bool isLossOf(const ResultSet& rows, int row, const QString& team);
    static bool isOvertime(const ResultSet& rows, int row);

    // Column positions of the two grids.
    static constexpr int kCalendarDate = 1, kCalendarHome = 2, kCalendarAway = 3;
    static constexpr int kResultsHome = 3, kResultsAway = 4, kResultsHomeScore = 5, kResultsAwayScore = 6,
                         kResultsOvertime = 7;
};

} // namespace zorvex
