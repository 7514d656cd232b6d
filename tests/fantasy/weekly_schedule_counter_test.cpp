// The weekly schedule counter on the hand-made league: the second season starts on Saturday
// 5 January 2008, so week 1 runs from Monday 31 December 2007.

#include "league/WeeklyScheduleCounter.h"
#include "support/HandFixtureTest.h"

namespace zorvex::testviews {
namespace {

using Counter = WeeklyScheduleCounter;

class WeeklyScheduleCounterTest : public HandFixtureTest {};

TEST_F(WeeklyScheduleCounterTest, TeamCodes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Golden State", "GST"}, {"LA Lakers", "LAL"}, {"San Antonio", "SAS"}, {"Boston", "BOS"}, {"Utah", "UTA"},
        {"O'Brien City", "O'B"},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(Counter::teamCode(name), code) << name;
}

TEST_F(WeeklyScheduleCounterTest, WeekOneStartsOnTheMondayOfTheFirstGame)
{
    EXPECT_EQ(Counter::firstMonday(QDate(2008, 1, 5)), QDate(2007, 12, 31));   // Saturday
    EXPECT_EQ(Counter::firstMonday(QDate(2008, 1, 9)), QDate(2008, 1, 7));     // Wednesday
    EXPECT_EQ(Counter::firstMonday(QDate(2008, 1, 7)), QDate(2008, 1, 7));     // Monday
    EXPECT_EQ(Counter::firstMonday(QDate(2008, 1, 6)), QDate(2008, 1, 7));     // Sunday: the next day
}

TEST_F(WeeklyScheduleCounterTest, WalkAddsHomeAndAwayGames)
{
    using Row = std::vector<Value>;
    const std::vector<Counter::TeamSlot> teams{{"Atlanta", "ATL"}, {"Boston", "BOS"}, {"Chicago", "CHI"}};
    const ResultSet home({"TNAME", "Expr1001"}, {Row{Value("Boston"), Value(2)}});
    const ResultSet away({"TNAME", "Expr1001"},
                         {Row{Value("Atlanta"), Value(1)}, Row{Value("Boston"), Value(1)}});
    EXPECT_EQ(Counter::countsLine(teams, home, away), "'1','3','0'");
}

TEST_F(WeeklyScheduleCounterTest, CountsTheWeeksOfTheSeason)
{
    Counter counter(read());
    const auto teams = counter.teamSlots();
    QStringList names;
    for (const auto& slot : teams) names << slot.name;
    // The teams of the league in name order, without the all-star team; no slot repeated.
    EXPECT_EQ(names, QStringList({"Boston", "Denver", "O'Brien City", "Utah"}));

    std::vector<int> gauge;
    ResultSet weeks = counter.count(current(), teams, [&gauge](int value) { gauge.push_back(value); });
    ASSERT_EQ(weeks.rowCount(), Counter::kWeeks);
    ASSERT_EQ(weeks.fieldCount(), 2 + 4);
    EXPECT_EQ(gauge.size(), 25u);
    EXPECT_EQ(gauge.back(), 100);
    weeks.sort("Week");
    auto counts = [&weeks](int row) {
        QStringList values;
        for (int f = 2; f < weeks.fieldCount(); ++f) values << weeks.value(row, f).toString();
        return values;
    };
    EXPECT_EQ(weeks.value(0, "Day").toString(), "31.12.2007");
    EXPECT_EQ(weeks.value(1, "Day").toString(), "07.01.2008");
    // Week 1: games 3 and 4 on 5 January.
    EXPECT_EQ(counts(0), QStringList({"1", "1", "1", "1"}));
    // Week 2: Boston home to the all-stars, away at Utah and Denver; Utah hosts twice, the last one not yet played.
    EXPECT_EQ(counts(1), QStringList({"3", "2", "2", "2"}));
    for (int w = 2; w < Counter::kWeeks; ++w) EXPECT_EQ(counts(w), QStringList({"0", "0", "0", "0"})) << w;
}

TEST_F(WeeklyScheduleCounterTest, SeasonWithoutGamesGivesNoRows)
{
    SeasonContext empty = current();
    empty.SeasonTeamTable = "ts09";
    Counter counter(read());
    EXPECT_EQ(counter.count(empty, counter.teamSlots()).rowCount(), 0);
}

} // namespace
} // namespace zorvex::testviews
