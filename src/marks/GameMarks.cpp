/*
 * Works out the styles of calendar and results grid cells from the row's own values. Each function
 * starts from a default CellStyle and sets only the fields its rule calls for, so a row that
 * matches no rule keeps the default look.
 */
#include "marks/GameMarks.h"

#include "data/ResultSet.h"

namespace zorvex {

CellStyle GameMarks::calendarCell(const ResultSet& rows, int row, int column, const QDate& gamesDay,
                                  const QString& filterTeam)
{
    CellStyle style;
    // A row out of range, or a result set too narrow to hold the away column (index 3), gets the
    // default style.
    if (row < 0 || row >= rows.rowCount() || rows.fieldCount() <= kCalendarAway) return style;
    // An invalid gamesDay never sets the day background.
    if (gamesDay.isValid() && rows.value(row, kCalendarDate).toDate() == gamesDay)
        style.background = kDayBackground;
    // With an empty filter text, no cell is bold, whatever the teams.
    if (filterTeam.isEmpty()) return style;
    if (column == kCalendarHome && rows.value(row, kCalendarHome).toString() == filterTeam)
        style.bold = true;
    else if (column == kCalendarAway && rows.value(row, kCalendarAway).toString() == filterTeam)
        style.bold = true;
    return style;
}

bool GameMarks::isLossOf(const ResultSet& rows, int row, const QString& team)
{
    // An empty team, or too few fields for both scores, gives false. A tie is never a loss,
    // because each side needs strictly fewer points than the other.
    if (team.isEmpty() || rows.fieldCount() <= kResultsAwayScore) return false;
    const qint64 home = rows.value(row, kResultsHomeScore).toInt();
    const qint64 away = rows.value(row, kResultsAwayScore).toInt();
    if (rows.value(row, kResultsHome).toString() == team && home < away) return true;
    return rows.value(row, kResultsAway).toString() == team && away < home;
}

bool GameMarks::isOvertime(const ResultSet& rows, int row)
{
    // A result set without the OT column counts as no overtime; otherwise any value above zero
    // counts as one.
    return rows.fieldCount() > kResultsOvertime && rows.value(row, kResultsOvertime).toDouble() > 0;
}

CellStyle GameMarks::resultsCell(const ResultSet& rows, int row, int column, const QString& markedTeam)
{
    CellStyle style;
    if (row < 0 || row >= rows.rowCount() || rows.fieldCount() <= kResultsAwayScore) return style;
    // Bold applies only to the marked team's own side. When the marked team is at home, only
    // columns 3 and 5 are bold; when it is away, only columns 4 and 6.
    if (isLossOf(rows, row, markedTeam)) style.background = kLossBackground;
    if (!markedTeam.isEmpty()) {
        const bool homeMarked = rows.value(row, kResultsHome).toString() == markedTeam;
        const bool awayMarked = rows.value(row, kResultsAway).toString() == markedTeam;
        if (homeMarked && (column == kResultsHome || column == kResultsHomeScore))
            style.bold = true;
        else if (awayMarked && (column == kResultsAway || column == kResultsAwayScore))
            style.bold = true;
    }
    // The overtime colour goes on every column of the row, whether or not any team is marked.
    if (isOvertime(rows, row)) style.foreground = kOvertimeText;
    return style;
}

} // namespace zorvex
