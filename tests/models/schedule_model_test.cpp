// The games views' schedule reads on the hand-made league: the season's calendar (whole or one
// team's), the games of a day of whatever season, and the newest season; each against a plain
// reading of the schedule.

#include "models/ScheduleModel.h"
#include "support/HandFixtureTest.h"
#include "support/PlainSql.h"

namespace zorvex::testviews {
namespace {

using ScheduleModelTest = HandFixtureTest;
using Step = GameQueries::DayStep;

// The keys, dates and teams of the schedule rows a plain condition picks, in key order.
std::vector<std::vector<QVariant>> plainGames(const QString& file, const QString& where)
{
    return plainRows(file, "SELECT s.GKey, s.GDate, h.TNAME, a.TNAME FROM sched s "
                           "JOIN db1 h ON h.BTADR = s.HTEAMADR JOIN db1 a ON a.BTADR = s.ATEAMADR WHERE "
                               + where + " ORDER BY s.GKey");
}

void expectGames(const ResultSet& rows, const std::vector<std::vector<QVariant>>& plain)
{
    ASSERT_EQ(rows.fieldCount(), 4);
    ASSERT_EQ(rows.rowCount(), int(plain.size()));
    for (int r = 0; r < rows.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows.value(r, 0).toInt(), plain[r][0].toLongLong());
        EXPECT_EQ(rows.value(r, 1).toDate(), QDate::fromString(plain[r][1].toString(), Qt::ISODate));
        EXPECT_EQ(rows.value(r, 2).toString(), plain[r][2].toString());
        EXPECT_EQ(rows.value(r, 3).toString(), plain[r][3].toString());
    }
}

TEST_F(ScheduleModelTest, CalendarOfTheSeasonOrOfOneTeam)
{
    struct Case {
        const SeasonContext& season;
        std::optional<QString> team;  // none: the whole season
        QString where;                // the same games read plainly
        std::vector<qint64> keys;
    };
    const Case cases[] = {
        {current(), std::nullopt, "s.Season = 2", {3, 4, 5, 6, 7, 8, 9}},
        {first(), std::nullopt, "s.Season = 1", {1, 2}},
        {current(), QString(), "s.Season = 2", {3, 4, 5, 6, 7, 8, 9}},  // the filter's "every game"
        {current(), "Boston", "s.Season = 2 AND 'Boston' IN (h.TNAME, a.TNAME)", {3, 6, 7, 8}},
        // The apostrophe of the name stays a value; the unplayed game 9 is in the calendar.
        {current(), "O'Brien City", "s.Season = 2 AND 'O''Brien City' IN (h.TNAME, a.TNAME)", {3, 5, 9}},
        {first(), "Utah", "s.Season = 1 AND 'Utah' IN (h.TNAME, a.TNAME)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.team ? *c.team : QStringLiteral("(season)")).toStdString() + " " + c.season.SeasonIndex.toStdString());
        ScheduleModel model(read(), c.season);
        const ResultSet rows = c.team ? model.teamCalendar(*c.team) : model.calendar();
        EXPECT_EQ(column(rows, 0), c.keys);
        expectGames(rows, plainGames(league().file(), c.where));
    }
}

TEST_F(ScheduleModelTest, GamesOfADayWhicheverWayTheListIsOpened)
{
    struct Case {
        QDate day;
        std::vector<qint64> keys;
    };
    const Case cases[] = {
        {QDate(2008, 1, 5), {3, 4}},
        {QDate(2007, 1, 12), {2}},   // a day of the first season while the second is selected
        {QDate(2008, 1, 12), {9}},   // not played yet
        {QDate(2008, 1, 6), {}},
    };
    ScheduleModel model(read(), current());
    for (const Case& c : cases) {
        const QString day = c.day.toString(Qt::ISODate);
        SCOPED_TRACE(day.toStdString());
        for (const Step step : {Step::Open, Step::Prev, Step::Next}) {
            const ResultSet rows = model.dayGames(c.day, step);
            EXPECT_EQ(column(rows, 0), c.keys);
            expectGames(rows, plainGames(league().file(), "s.GDate = '" + day + "'"));
        }
    }
}

TEST_F(ScheduleModelTest, TheNewestSeasonAndNoCalendarWithoutASeason)
{
    const auto plain = plainRows(league().file(), "SELECT max(SInDEX) FROM db2");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(ScheduleModel(read(), current()).newestSeason(), 2);
    EXPECT_EQ(ScheduleModel(read(), first()).newestSeason(), plain[0][0].toLongLong());

    SeasonContext none = current();
    none.SeasonIndex.clear();
    ScheduleModel model(read(), none);
    EXPECT_EQ(model.calendar().fieldCount(), 0);
    EXPECT_EQ(model.teamCalendar("Boston").fieldCount(), 0);
    EXPECT_EQ(model.dayGames(QDate(2008, 1, 5), Step::Open).rowCount(), 2);  // a day needs no season
}

} // namespace
} // namespace zorvex::testviews
