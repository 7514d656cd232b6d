// The marks of the calendar and results grids, cell by cell.
#include "data/ResultSet.h"
#include "marks/GameMarks.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

ResultSet calendarRows()
{
    return ResultSet({"GKey", "GDATE", "HTEAM", "ATEAM"},
                     {{Value(1), Value(QDate(2008, 1, 5)), Value("Boston"), Value("Denver")},
                      {Value(2), Value(QDate(2008, 1, 7)), Value("Utah"), Value("Boston")}});
}

// Season results name their columns as the data source does (a.TNAME ...), the listings
// HTEAM/ATEAM; the rule reads positions, so both fillings are marked alike.
ResultSet resultRows(bool aliased)
{
    const QStringList names = aliased
        ? QStringList{"season", "GKEY", "GDATE", "HTEAM", "ATEAM", "i.SFNL", "j.SFNL", "OT"}
        : QStringList{"Season", "GKEY", "GDATE", "a.TNAME", "b.TNAME", "i.SFNL", "j.SFNL", "OT"};
    return ResultSet(names,
                     {
                         // 0: Denver loses at home in overtime
                         {Value(2), Value(5), Value(QDate(2008, 1, 7)), Value("Denver"), Value("O'Brien City"),
                          Value(105), Value(110), Value(15)},
                         // 1: Denver wins away
                         {Value(2), Value(6), Value(QDate(2008, 1, 8)), Value("Utah"), Value("Denver"), Value(95),
                          Value(100), Value(0)},
                         // 2: Denver loses away
                         {Value(2), Value(7), Value(QDate(2008, 1, 9)), Value("Boston"), Value("Denver"), Value(101),
                          Value(97), Value(0)},
                     });
}

} // namespace

TEST(GameMarks, CalendarHighlightsTheWorkingDayOnly)
{
    const ResultSet rows = calendarRows();
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(GameMarks::calendarCell(rows, 0, column, QDate(2008, 1, 5), {}).background,
                  GameMarks::kDayBackground);
        EXPECT_FALSE(GameMarks::calendarCell(rows, 1, column, QDate(2008, 1, 5), {}).background.has_value());
    }
    EXPECT_EQ(GameMarks::kDayBackground, QColor(201, 198, 208));
}

TEST(GameMarks, CalendarBoldsTheFilteredTeamsNameCell)
{
    const ResultSet rows = calendarRows();
    struct Case {
        int row, column;
        QString filter;
        bool bold;
    } cases[] = {
        {0, 2, "Boston", true},  {0, 3, "Boston", false}, {1, 3, "Boston", true}, {1, 2, "Boston", false},
        {0, 1, "Boston", false}, {0, 2, "Все матчи", false}, {0, 2, "", false},    {1, 2, "Utah", true},
    };
    for (const Case& c : cases) {
        const CellStyle s = GameMarks::calendarCell(rows, c.row, c.column, QDate(2000, 1, 1), c.filter);
        EXPECT_EQ(s.bold.value_or(false), c.bold) << c.row << "/" << c.column << " " << c.filter.toStdString();
    }
}

TEST(GameMarks, ResultsMarkLossesBoldCellsAndOvertime)
{
    for (const bool aliased : {true, false}) {
        const ResultSet rows = resultRows(aliased);
        // Losses of the marked team: row 0 (home, in overtime) and row 2 (away); not its win.
        EXPECT_EQ(GameMarks::resultsCell(rows, 0, 2, "Denver").background, GameMarks::kLossBackground);
        EXPECT_FALSE(GameMarks::resultsCell(rows, 1, 2, "Denver").background.has_value());
        EXPECT_EQ(GameMarks::resultsCell(rows, 2, 2, "Denver").background, GameMarks::kLossBackground);
        // The winner of row 0 is not shaded when it is the marked team.
        EXPECT_FALSE(GameMarks::resultsCell(rows, 0, 2, "O'Brien City").background.has_value());

        // An overtime game the marked team lost: loss background and overtime colour in every cell.
        for (int column = 0; column < 8; ++column) {
            const CellStyle s = GameMarks::resultsCell(rows, 0, column, "Denver");
            EXPECT_EQ(s.background, GameMarks::kLossBackground);
            EXPECT_EQ(s.foreground, GameMarks::kOvertimeText);
        }
        EXPECT_FALSE(GameMarks::resultsCell(rows, 1, 3, "Denver").foreground.has_value());

        // Bold: the marked team's name and score, home or away.
        struct Case {
            int row, column;
            bool bold;
        } cases[] = {{0, 3, true}, {0, 5, true}, {0, 4, false}, {0, 6, false}, {0, 2, false},
                     {1, 4, true}, {1, 6, true}, {1, 3, false}, {1, 5, false}, {2, 4, true}};
        for (const Case& c : cases)
            EXPECT_EQ(GameMarks::resultsCell(rows, c.row, c.column, "Denver").bold.value_or(false), c.bold)
                << aliased << " " << c.row << "/" << c.column;
    }
}

TEST(GameMarks, NoMarkedTeamLeavesOnlyTheOvertimeColour)
{
    const ResultSet rows = resultRows(false);
    for (int row = 0; row < rows.rowCount(); ++row)
        for (int column = 0; column < 8; ++column) {
            const CellStyle s = GameMarks::resultsCell(rows, row, column, {});
            EXPECT_FALSE(s.background.has_value());
            EXPECT_FALSE(s.bold.has_value());
            EXPECT_EQ(s.foreground.has_value(), row == 0);
        }
    EXPECT_EQ(GameMarks::kOvertimeText, QColor(184, 113, 242));
    EXPECT_EQ(GameMarks::kLossBackground, QColor(224, 223, 230));
}

TEST(GameMarks, ATiedScoreIsNoLoss)
{
    const ResultSet rows({"s", "k", "d", "h", "a", "hf", "af", "OT"},
                         {{Value(1), Value(1), Value(QDate(2008, 1, 1)), Value("A"), Value("B"), Value(90), Value(90),
                           Value(0)}});
    EXPECT_FALSE(GameMarks::isLossOf(rows, 0, "A"));
    EXPECT_FALSE(GameMarks::isLossOf(rows, 0, "B"));
}
