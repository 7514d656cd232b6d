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
    EXPECT_EQ(Counter::firstMonday(QDate(2008, 1, 6)), QDate(2007, 12, 31));   // Sunday: its own week
}

TEST_F(WeeklyScheduleCounterTest, WeeksRunThroughTheWeekOfTheLastGame)
{
    const QDate monday(2007, 12, 31);
    const std::pair<QDate, int> cases[] = {
        {QDate(2007, 12, 31), 1}, {QDate(2008, 1, 6), 1},   {QDate(2008, 1, 7), 2},
        {QDate(2008, 1, 12), 2},  {QDate(2008, 6, 30), 27}, {QDate(2007, 12, 1), 1},  // a last game before the first: one week
    };
    for (const auto& [last, weeks] : cases) EXPECT_EQ(Counter::weekCount(monday, last), weeks) << qPrintable(last.toString());
}

TEST_F(WeeklyScheduleCounterTest, LegendListsTheSlotsWithTheirCodes)
{
    const std::vector<Counter::TeamSlot> teams{{"Atlanta", "ATL"}, {"Golden State", "GSW"}, {"O'Brien City", "OBR"}};
    EXPECT_EQ(Counter::legendLines(teams, 2), QStringList({"ATL - Atlanta,GSW - Golden State", "OBR - O'Brien City"}));
    EXPECT_EQ(Counter::legendLines(teams, 3), QStringList({"ATL - Atlanta,GSW - Golden State,OBR - O'Brien City"}));
    EXPECT_TRUE(Counter::legendLines({}, 3).isEmpty());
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
    // Codes from the function given.
    const auto coded = counter.teamSlots([](const QString& name) { return name.left(2) + "!"; });
    EXPECT_EQ(coded[2].code, "O'!");

    std::vector<int> gauge;
    ResultSet weeks = counter.count(current(), teams, [&gauge](int value) { gauge.push_back(value); });
    // From the week of 5 January through the week of the last game, 12 January.
    ASSERT_EQ(weeks.rowCount(), 2);
    ASSERT_EQ(weeks.fieldCount(), 2 + 4);
    EXPECT_EQ(gauge, (std::vector<int>{50, 100}));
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
}

TEST_F(WeeklyScheduleCounterTest, ASeasonStartingOnASundayKeepsThatDaysGames)
{
    HandFixture league;
    ASSERT_TRUE(league.isValid());
    {
        Connection write(league.file(), Connection::Mode::ReadWrite);
        write.execute(QStringList{"Update sched Set GDate = {d'2008-01-06'}", "Where GKey = 3 Or GKey = 4"});
    }
    Connection readLeague(league.file(), Connection::Mode::ReadOnly);
    Counter counter(readLeague);
    ResultSet weeks = counter.count(current(), counter.teamSlots());
    ASSERT_EQ(weeks.rowCount(), 2);
    weeks.sort("Week");
    EXPECT_EQ(weeks.value(0, "Day").toString(), "31.12.2007");
    QStringList firstWeek;
    for (int f = 2; f < weeks.fieldCount(); ++f) firstWeek << weeks.value(0, f).toString();
    EXPECT_EQ(firstWeek, QStringList({"1", "1", "1", "1"}));  // games 3 and 4 on Sunday 6 January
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
