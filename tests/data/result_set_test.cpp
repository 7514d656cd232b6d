/*
 * Tests for ResultSet, an in-memory table of named fields. It reads by position or by name in any
 * case, and keeps a cursor that moves and stops at the ends. It also sorts stably from an order
 * text, locates rows by a prefix of text or by date, and formats values for display. Every test
 * starts from the same four players.
 */
#include "data/ResultSet.h"

#include <gtest/gtest.h>

using namespace zorvex;

namespace {

// Adams and Clark share 12.5 points, which lets the sorts show that ties keep their order, and
// Davis has no points, which shows where nulls sort.
ResultSet players()
{
    return ResultSet({"c1", "PTS", "BDof", "Team"},
                     {
                         {Value("Adams"), Value(12.5), Value(QDate(1990, 5, 1)), Value("Boston")},
                         {Value("Brown"), Value(20.0), Value(QDate(1995, 1, 2)), Value("Utah")},
                         {Value("Clark"), Value(12.5), Value(QDate(1988, 7, 3)), Value("Boston")},
                         {Value("Davis"), Value(), Value(QDate(2001, 2, 4)), Value("Miami")},
                     });
}

// Collects one field's text from every row in the order the set now shows.
QStringList column(const ResultSet& rs, int field)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.value(r, field).toString();
    return out;
}

} // namespace

TEST(ResultSet, FieldsByPositionAndByNameInAnyCase)
{
    const ResultSet rs = players();
    EXPECT_EQ(rs.fieldIndex("pts"), 1);
    EXPECT_EQ(rs.fieldIndex("BDOF"), 2);
    EXPECT_EQ(rs.fieldIndex("nope"), -1);
    EXPECT_EQ(rs.value(1, "team").toString(), "Utah");
    EXPECT_TRUE(rs.value(3, 1).isNull());
    EXPECT_TRUE(rs.value(9, 1).isNull()); // out of range reads as null, never crashes
}

TEST(ResultSet, CursorMoves)
{
    ResultSet rs = players();
    // Record numbers count from 1; bof holds on the first row of a set that is not empty.
    EXPECT_EQ(rs.recordNumber(), 1);
    EXPECT_TRUE(rs.bof());
    rs.next();
    rs.next();
    EXPECT_EQ(rs.field("c1").toString(), "Clark");
    rs.last();
    EXPECT_EQ(rs.recordNumber(), 4);
    EXPECT_FALSE(rs.eof());
    rs.next();
    // eof holds only after moving past the last row, not while standing on it.
    EXPECT_TRUE(rs.eof());
    rs.prior();
    EXPECT_EQ(rs.field("c1").toString(), "Clark");
    // Moving by -10 from row 3 stops at row 1 rather than going off the start.
    rs.moveBy(-10);
    EXPECT_EQ(rs.recordNumber(), 1);
    ResultSet empty({"a"}, {});
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    // An empty set is at both ends at once and has record number 0; moving there changes nothing,
    // and reading a field gives null.
    EXPECT_EQ(empty.recordNumber(), 0);
    empty.next();
    EXPECT_TRUE(empty.field(0).isNull());
}

TEST(ResultSet, SortIsStableAndToggles)
{
    ResultSet rs = players();
    rs.sort("PTS DESC");
    // A null comes after all numbers when sorting descending and before them when sorting
    // ascending; the tie keeps Adams before Clark both ways.
    EXPECT_EQ(column(rs, 0), QStringList({"Brown", "Adams", "Clark", "Davis"}));
    rs.sort("PTS ASC");
    EXPECT_EQ(column(rs, 0), QStringList({"Davis", "Adams", "Clark", "Brown"}));
    rs.sort("Team DESC, c1");
    EXPECT_EQ(column(rs, 0), QStringList({"Brown", "Davis", "Adams", "Clark"}));
    rs.sort("bdof");
    // With no direction given the sort is ascending: 1988, 1990, 1995, 2001.
    EXPECT_EQ(column(rs, 0), QStringList({"Clark", "Adams", "Brown", "Davis"}));
    rs.sort("");
    // An empty order text brings back the rows in the order they were given.
    EXPECT_EQ(column(rs, 0), QStringList({"Adams", "Brown", "Clark", "Davis"}));
}

TEST(ResultSet, LocateByPartialKeyAndDate)
{
    ResultSet rs = players();
    // "Cl" matches Clark as a prefix, which puts the cursor on row 3.
    EXPECT_TRUE(rs.locate("c1", Value("Cl")));
    EXPECT_EQ(rs.recordNumber(), 3);
    EXPECT_FALSE(rs.locate("c1", Value("cl"))); // texts compare exactly
    EXPECT_EQ(rs.recordNumber(), 3);            // position kept
    EXPECT_TRUE(rs.locate("BDof", Value(QDate(2001, 2, 4))));
    EXPECT_EQ(rs.recordNumber(), 4);
    rs.sort("c1 DESC");
    EXPECT_TRUE(rs.locate("Team", Value("Boston")));
    // After sorting c1 descending the order is Davis, Clark, Brown, Adams, so the first Boston row
    // met is Clark.
    EXPECT_EQ(rs.field("c1").toString(), "Clark"); // first in the shown order
}

TEST(ResultSet, DisplayTextAppliesFormats)
{
    ResultSet rs = players();
    // The format is kept per field index and used only by displayText; value still gives the raw
    // number.
    rs.setDisplayFormat(1, "0.0");
    EXPECT_EQ(rs.displayText(0, 1), "12.5");
    EXPECT_EQ(rs.displayText(1, 1), "20.0");
    // A null shows as empty text whatever the format.
    EXPECT_EQ(rs.displayText(3, 1), "");
    EXPECT_EQ(rs.displayText(0, 2), "01.05.1990");
    rs.setDisplayFormat(1, "0");
    // The format "0" rounds 12.5 up to 13.
    EXPECT_EQ(rs.displayText(0, 1), "13");
    rs.setColorMarker(1, "$EBECF1");
    // Color markers are also kept per field; a field with none gives empty text.
    EXPECT_EQ(rs.colorMarker(1), "$EBECF1");
    EXPECT_EQ(rs.colorMarker(0), "");
}
