// The marks of the line-standings game lists and the head-to-head list, cell by cell.
#include "data/ResultSet.h"
#include "lines/LineMarks.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

const QStringList kGameList{"SEASON", "GKEY", "GDATE", "HTEAM", "ATEAM", "HF", "AF", "LS", "GS", "LT", "GT"};
constexpr int kHTeam = 3, kATeam = 4, kHF = 5, kAF = 6, kLS = 7, kGS = 8, kLT = 9, kGT = 10;

std::vector<Value> gameRow(const char* home, const char* away, int hf, int af, double ls, double gs, double lt,
                           double gt)
{
    return {Value(2), Value(7), Value(QDate(2008, 1, 9)), Value(home), Value(away), Value(hf), Value(af),
            Value(ls), Value(gs), Value(lt), Value(gt)};
}

} // namespace

TEST(LineMarks, SpreadAndTotalResults)
{
    using R = LineMarks::Result;
    struct Case {
        double value, line;
        R spread, total;
    };
    // spread: margin against the handicap (margin > -handicap covers); total: points against the line
    const Case cases[] = {
        {-3, 3.5, R::Beaten, R::Short},  // an underdog losing by 3 with +3.5 covers
        {-4, 4, R::Push, R::Short},      // losing by exactly the handicap
        {5, -5, R::Push, R::Beaten},     // a favourite winning by exactly its handicap
        {4, -5.5, R::Short, R::Beaten},  // 4 > -5.5 as a total
        {210, 210, R::Beaten, R::Push},  // a total on its line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " vs " << c.line);
        EXPECT_EQ(LineMarks::spread(c.value, c.line), c.spread);
        EXPECT_EQ(LineMarks::total(c.value, c.line), c.total);
    }
    EXPECT_EQ(LineMarks::total(209, 210.5), R::Short);
}

TEST(LineMarks, LostGameWithCoverIsPurpleWithSkyBlueSpreadCells)
{
    // Denver loses away by 4 with +5.5: a cover; total 196 under 201.5
    const ResultSet rows(kGameList, {gameRow("Boston", "Denver", 100, 96, 5.5, -4, 201.5, 196)});
    for (int column = 0; column < kGameList.size(); ++column) {
        const CellStyle style = LineMarks::cell(rows, 0, column, "Denver");
        SCOPED_TRACE(kGameList[column].toStdString());
        if (column == kLS || column == kGS)
            EXPECT_EQ(style.background, LineMarks::kBeaten);
        else
            EXPECT_EQ(style.background, LineMarks::kLossBackground);
        EXPECT_EQ(style.bold.value_or(false), column == kATeam || column == kAF);
    }
    // Boston won: no loss row, its own cells bold
    EXPECT_FALSE(LineMarks::cell(rows, 0, kHTeam, "Boston").background.has_value());
    EXPECT_TRUE(LineMarks::cell(rows, 0, kHF, "Boston").bold.value_or(false));
    EXPECT_FALSE(LineMarks::cell(rows, 0, kAF, "Boston").bold.has_value());
}

TEST(LineMarks, PushesAreMoneyGreenAndTiesAreNoLoss)
{
    // a home favourite winning by exactly its 7-point handicap, a total on its line
    const ResultSet rows(kGameList, {gameRow("Boston", "Denver", 104, 97, -7, 7, 201, 201),
                                     gameRow("Boston", "Denver", 25, 25, 1.5, 0, 50.5, 50)});
    for (const int column : {kLS, kGS, kLT, kGT})
        EXPECT_EQ(LineMarks::cell(rows, 0, column, "Boston").background, LineMarks::kPush);
    // a tied quarter is no loss; 0 > -1.5 covers; 50 under 50.5 leaves the total cells plain
    EXPECT_FALSE(LineMarks::cell(rows, 1, kHTeam, "Boston").background.has_value());
    EXPECT_EQ(LineMarks::cell(rows, 1, kGS, "Boston").background, LineMarks::kBeaten);
    EXPECT_FALSE(LineMarks::cell(rows, 1, kLT, "Boston").background.has_value());
}

TEST(LineMarks, HeadToHeadListMarksLossesAndTeamNamesOnly)
{
    // the score columns of the head-to-head list carry no HF/AF name
    const ResultSet rows({"SEASON", "GKEY", "GDATE", "HTEAM", "ATEAM", "Expr1000", "Expr1001"},
                         {{Value(1), Value(3), Value(QDate(2007, 1, 9)), Value("Utah"), Value("Boston"), Value(90),
                           Value(99)}});
    EXPECT_EQ(LineMarks::cell(rows, 0, 5, "Utah").background, LineMarks::kLossBackground);
    EXPECT_TRUE(LineMarks::cell(rows, 0, kHTeam, "Utah").bold.value_or(false));
    EXPECT_FALSE(LineMarks::cell(rows, 0, 5, "Utah").bold.has_value());
    EXPECT_FALSE(LineMarks::cell(rows, 0, kHTeam, QString()).background.has_value());
}

TEST(LineMarks, MissingScoreLeavesLineCellsUnmarked)
{
    std::vector<Value> row = gameRow("Boston", "Denver", 0, 0, 3.5, 0, 50, 0);
    row[kGS] = Value();
    row[kGT] = Value();
    const ResultSet rows(kGameList, {row});
    for (const int column : {kLS, kGS, kLT, kGT})
        EXPECT_FALSE(LineMarks::cell(rows, 0, column, "Boston").background.has_value());
}
