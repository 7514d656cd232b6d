// The fantasy team store: the list line formats to the blank, the reserve mark, the captions,
// and the store itself on a fresh copy of the hand-made league (its fan table holds
// "[NBA] Dream Team" = 101, 201 reserve, 401 and "[NBA] O'Brien Fans" = 202).

#include "data/Connection.h"
#include "models/FantasyRosterLines.h"
#include "models/FantasyTeamStore.h"
#include "support/HandFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvex::testviews {
namespace {

namespace Lines = FantasyRosterLines;

// Builds the run of spaces that the expected lines are made of, so each expectation states its
// padding as a count instead of a literal blank string.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The padded formats put the visible text first, fill with their own number of blanks, and end
// with the id between "_!" and "!_". The counts below fix that padding, so changing a blank
// constant breaks these lines.
TEST(FantasyRosterLinesTest, FormatsCarryTheIdAfterTheirBlanks)
{
    const QString league = Lines::leagueLine("A.Archer", 101);
    EXPECT_EQ(league, "A.Archer" + blanks(55) + "_!101!_");
    // addedLine puts the team in parentheses after the name and pads again. With the team-list
    // blanks, "A.Archer (Boston)" is followed by 56 blanks. With the compare-list blanks,
    // "A.Archer (O'Brien City)" is followed by 63, so the two lists pad differently.
    EXPECT_EQ(Lines::addedLine(league, "Boston", Lines::kTeamListBlanks), "A.Archer (Boston)" + blanks(56) + "_!101!_");
    EXPECT_EQ(Lines::addedLine(league, "O'Brien City", Lines::kCompareListBlanks),
              "A.Archer (O'Brien City)" + blanks(63) + "_!101!_");
    EXPECT_EQ(Lines::loadedLine("Adam Archer", "Boston", 101, false), "Adam Archer (Boston)" + blanks(59) + "_!101!_");
    // The reserve mark "[b] - " goes in front of the name, and the blanks after the same player
    // drop from 59 to 58.
    EXPECT_EQ(Lines::loadedLine("Adam Archer", "Boston", 101, true),
              "[b] - Adam Archer (Boston)" + blanks(58) + "_!101!_");
    // An id with no known player gets a question-mark caption and a single blank before the id,
    // with no padding, whether or not it is marked.
    EXPECT_EQ(Lines::unknownLine(999, false), "? (unknown player) _!999!_");
    EXPECT_EQ(Lines::unknownLine(999, true), "[b] - ? (unknown player) _!999!_");
}

// toggleReserve must undo itself on every kind of line: a loaded one, an added one, an unknown
// one, one that starts marked, and a bare "x" with no id at all.
TEST(FantasyRosterLinesTest, MarkThenUnmarkGivesTheLineBack)
{
    const QString lines[] = {
        Lines::loadedLine("Adam Archer", "Boston", 101, false),
        Lines::addedLine(Lines::leagueLine("D.O'Dell", 201), "O'Brien City", Lines::kCompareListBlanks),
        Lines::unknownLine(7, false),
        Lines::loadedLine("Ko", "X", 5, true),  // starts marked
        QStringLiteral("x"),
    };
    for (const QString& line : lines) {
        const QString once = Lines::toggleReserve(line);
        // One toggle flips the reserve state, and a second one must give back the exact string,
        // blanks included. The id text must survive both.
        EXPECT_NE(Lines::isReserve(once), Lines::isReserve(line)) << line.toStdString();
        EXPECT_EQ(Lines::toggleReserve(once), line);
        EXPECT_EQ(Lines::idText(once), Lines::idText(line));
    }
    // A hand-typed line with only three blanks still gets the mark in front of the name, not after
    // the blanks.
    EXPECT_TRUE(Lines::toggleReserve("Adam Archer (Boston)   _!101!_").startsWith("[b] - Adam Archer"));
}

TEST(FantasyRosterLinesTest, IdsAndCaptions)
{
    // storedId reads the number between the markers whether or not the line carries the reserve
    // mark, and gives -1 when there are no markers.
    EXPECT_EQ(Lines::storedId("[b] - A (B)   _!201!_"), 201);
    EXPECT_EQ(Lines::storedId("no markers"), -1);
    // With two marked ids in one line, idText takes the first one.
    EXPECT_EQ(Lines::idText("a _!12!_ b _!34!_"), "12");

    struct Case {
        QString caption, summaryName, summaryTag, saveTag, saveName;
    };
    // The summary form keeps the tag with its brackets, and the save form strips them. For "[a]b]
    // c", the summary tag ends at the first "]" ("[a]") while the save tag runs to the last one
    // ("a]b"). Both give the name "c". A caption with no bracketed tag, such as "...", gets an
    // empty tag and a name one dot shorter.
    const Case cases[] = {
        {"[NBA] Dream Team", "Dream Team", "[NBA]", "NBA", "Dream Team"},
        {"...", "..", "", "", ".."},
        {"[L] O'Brien Fans", "O'Brien Fans", "[L]", "L", "O'Brien Fans"},
        {"[a]b] c", "c", "[a]", "a]b", "c"},
    };
    for (const Case& c : cases) {
        const auto summary = Lines::summaryCaption(c.caption);
        EXPECT_EQ(summary.name, c.summaryName) << c.caption.toStdString();
        EXPECT_EQ(summary.tag, c.summaryTag) << c.caption.toStdString();
        const auto save = Lines::saveCaption(c.caption);
        EXPECT_EQ(save.tag, c.saveTag) << c.caption.toStdString();
        EXPECT_EQ(save.name, c.saveName) << c.caption.toStdString();
    }
    EXPECT_EQ(Lines::fullTeamName("NBA", "Dream Team"), "[NBA] Dream Team");
}

class FantasyTeamStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(league_.isValid());
        // The store reads through one connection and writes through another on the same league
        // file. The later tests insert and then load, so they rely on a write being seen by the
        // next read.
        read_ = std::make_unique<Connection>(league_.file(), Connection::Mode::ReadOnly);
        write_ = std::make_unique<Connection>(league_.file(), Connection::Mode::ReadWrite);
        store_ = std::make_unique<FantasyTeamStore>(*read_, *write_);
    }

    HandFixture league_;
    std::unique_ptr<Connection> read_;
    std::unique_ptr<Connection> write_;
    // Declared after the two connections, so it is destroyed before the connections it was handed.
    std::unique_ptr<FantasyTeamStore> store_;
};

TEST_F(FantasyTeamStoreTest, LeagueTeamPlayersAreOrderedByNameAfterTheInitial)
{
    // "E.Evans" comes before "D.O'Dell" because the order goes by the name after the initial
    // (Evans before O'Dell), not by the whole caption.
    const QStringList lines = store_->leagueTeamLines(HandFixture::season(2), "O'Brien City");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], Lines::leagueLine("E.Evans", 202));
    EXPECT_EQ(lines[1], Lines::leagueLine("D.O'Dell", 201));
}

TEST_F(FantasyTeamStoreTest, LoadBuildsLinesInStoredOrderWithReserves)
{
    // Lines come back in stored order (101, 201, 401), not by name. The stored reserve flag of 201
    // becomes the "[b] - " mark, and the full name and team come from the player tables.
    const QStringList lines = store_->load("[NBA] Dream Team");
    const QStringList expected{Lines::loadedLine("Adam Archer", "Boston", 101, false),
                               Lines::loadedLine("Dan O'Dell", "O'Brien City", 201, true),
                               Lines::loadedLine("Ivan Irons", "Utah", 401, false)};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(store_->load("[NBA] O'Brien Fans"), QStringList{Lines::loadedLine("Eric Evans", "O'Brien City", 202, false)});
}

TEST_F(FantasyTeamStoreTest, AnUnknownIdLoadsAsItsOwnLineAndIsSavedBack)
{
    // Only the id and the reserve mark of a line are kept: the "x" caption of 999 is lost. Because
    // no player has that id, loading builds the unknown-player line, and saving that line back
    // with replace must load unchanged.
    store_->insert("[t] Ghosts", {Lines::loadedLine("Adam Archer", "Boston", 101, false), "[b] - x _!999!_"});
    const QStringList lines = store_->load("[t] Ghosts");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], "[b] - ? (unknown player) _!999!_");
    store_->replace("[t] Ghosts", lines);
    EXPECT_EQ(store_->load("[t] Ghosts"), lines);
}

TEST_F(FantasyTeamStoreTest, InsertKeepsListOrderAndApostrophesRoundTrip)
{
    // The apostrophes in both the tag and the name must survive the round trip through SQL. The
    // list holds player 101 twice, once marked, and both copies must come back in insertion order.
    const QString name = "[O'K] Bob's Team";
    const QStringList lines{Lines::loadedLine("Ivan Irons", "Utah", 401, false),
                            Lines::loadedLine("Adam Archer", "Boston", 101, true),
                            Lines::loadedLine("Adam Archer", "Boston", 101, false)};
    store_->insert(name, lines);
    EXPECT_EQ(store_->load(name), lines);
    EXPECT_TRUE(store_->names().contains(name));
    store_->remove(name);
    EXPECT_FALSE(store_->names().contains(name));
    // After the removal, only the fixture's two teams remain, in sorted order.
    EXPECT_EQ(store_->names(), (QStringList{"[NBA] Dream Team", "[NBA] O'Brien Fans"}));
}

TEST_F(FantasyTeamStoreTest, ReplaceLeagueTakesEveryTeamOfTheTagOnly)
{
    // A tag that merely starts with "NBA" must survive replacing league "NBA", while both original
    // NBA teams disappear.
    store_->insert("[NBAX] Other", {"a _!101!_"});
    // Each member is an id with a reserve flag. The loaded lines take the name and team from the
    // player tables, and the flag becomes the mark.
    store_->replaceLeague("NBA", {{"[NBA] New One", {{301, false}, {302, true}}}});
    EXPECT_EQ(store_->names(), (QStringList{"[NBAX] Other", "[NBA] New One"}));  // "X" sorts before "]"
    EXPECT_EQ(store_->load("[NBA] New One"), (QStringList{Lines::loadedLine("Frank Ford", "Denver", 301, false),
                                                          Lines::loadedLine("Gary Green", "Denver", 302, true)}));
}

} // namespace
} // namespace zorvex::testviews
