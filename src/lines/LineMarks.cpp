/*
 * Decides how a game-list cell looks. Rows the marked team lost get the loss background, that
 * team's name and points are bold, and the line columns are coloured by comparing the game result
 * with the pre-game line. spread() and total() are the pure comparisons. cell() picks which one
 * applies from the column name and reads both values by field name, while the team names are read
 * by position 3 and 4.
 */
#include "lines/LineMarks.h"

#include "data/ResultSet.h"
#include "marks/GameMarks.h"

namespace zorvex {

namespace {

constexpr int kHomeTeam = 3, kAwayTeam = 4;

// Only a beaten or pushed line gives a colour; a short one keeps whatever background the loss rule
// set.
std::optional<QColor> colourOf(LineMarks::Result result)
{
    switch (result) {
    case LineMarks::Result::Beaten: return LineMarks::kBeaten;
    case LineMarks::Result::Push: return LineMarks::kPush;
    case LineMarks::Result::Short: break;
    }
    return std::nullopt;
}

bool isField(const QString& name, const char* a, const char* b)
{
    return name.compare(QLatin1String(a), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

LineMarks::Result LineMarks::spread(double margin, double handicap)
{
    // Example: a margin of -3 against a handicap of +4.5 gives -3 > -4.5, so it is beaten; a
    // margin of -4.5 would be a push.
    if (margin > -handicap) return Result::Beaten;
    return margin == -handicap ? Result::Push : Result::Short;
}

LineMarks::Result LineMarks::total(double points, double line)
{
    if (points > line) return Result::Beaten;
    return points == line ? Result::Push : Result::Short;
}

CellStyle LineMarks::cell(const ResultSet& rows, int row, int column, const QString& markedTeam)
{
    CellStyle style;
    // A cell outside the rows or fields gets the default style.
    if (row < 0 || row >= rows.rowCount() || column < 0 || column >= rows.fieldCount()) return style;
    if (GameMarks::isLossOf(rows, row, markedTeam)) style.background = kLossBackground;

    const QString field = rows.fieldName(column);
    // The team check needs at least five fields, since HTEAM and ATEAM are read at positions 3 and
    // 4.
    if (!markedTeam.isEmpty() && rows.fieldCount() > kAwayTeam) {
        const bool home = isField(field, "HTEAM", "HF") && rows.value(row, kHomeTeam).toString() == markedTeam;
        const bool away = isField(field, "ATEAM", "AF") && rows.value(row, kAwayTeam).toString() == markedTeam;
        if (home || away) style.bold = true;
    }

    // A missing score or line compares as unknown and leaves the cell unmarked.
    const auto mark = [&](const char* value, const char* line, Result (*rule)(double, double)) {
        const Value& v = rows.value(row, QLatin1String(value));
        const Value& l = rows.value(row, QLatin1String(line));
        if (v.isNull() || l.isNull()) return;
        // The line colour is set after the loss background, so it replaces it on a loss row.
        if (const auto colour = colourOf(rule(v.toDouble(), l.toDouble()))) style.background = colour;
    };
    // Both columns of a pair get the same comparison: GS against LS for the spread, GT against LT
    // for the total.
    if (isField(field, "LS", "GS"))
        mark("GS", "LS", &LineMarks::spread);
    else if (isField(field, "LT", "GT"))
        mark("GT", "LT", &LineMarks::total);
    return style;
}

} // namespace zorvex
