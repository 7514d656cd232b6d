// Every variant of every query text of the program runs on the hand-made league without an
// error: the reads on the read connection, the writes inside a transaction taken back.

#include "league/QueryTextList.h"
#include "support/HandFixtureTest.h"
#include "support/ViewTexts.h"

#include <set>

namespace zorvex::testviews {
namespace {

class ViewQueryCoverageTest : public HandFixtureTest {};

TEST_F(ViewQueryCoverageTest, EveryVariantRuns)
{
    const auto texts = everyViewText(current());
    int failed = 0;
    for (const auto& [name, lines] : texts) {
        try {
            read().query(lines);
        } catch (const std::exception& e) {
            ++failed;
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
    EXPECT_EQ(failed, 0) << "of " << texts.size() << " texts";
}

TEST_F(ViewQueryCoverageTest, EveryWriteRunsAndChangesRows)
{
    HandFixture league;
    ASSERT_TRUE(league.isValid());
    Connection write(league.file(), Connection::Mode::ReadWrite);
    int writes = 0;
    for (const QueryText& text : everyQueryText(current(), ViewTextSubjects{})) {
        if (text.kind != QueryText::Kind::Write) continue;
        ++writes;
        SCOPED_TRACE(text.name);
        write.beginTransaction();
        try {
            EXPECT_GT(write.execute(text.lines), 0) << "changes no row:\n" << text.lines.join(QLatin1Char('\n')).toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        write.rollback();
    }
    EXPECT_GE(writes, 5);
}

TEST(QueryTextList, NamesAreUniqueAndTextsAreNotEmpty)
{
    const auto texts = everyQueryText(HandFixture::season(2), ViewTextSubjects{});
    std::set<std::string> names;
    for (const QueryText& text : texts) {
        EXPECT_TRUE(names.insert(text.name).second) << "twice: " << text.name;
        EXPECT_FALSE(text.lines.join(QString()).trimmed().isEmpty()) << text.name;
    }
}

// The texts the list must hold: those of the shell, the settings, the weekly counter (its
// Union of the weeks) and the refresh loader, beside the views'.
TEST(QueryTextList, HoldsTheShellSettingsCounterAndLoaderTexts)
{
    std::set<std::string> names;
    for (const QueryText& text : everyQueryText(HandFixture::season(2), ViewTextSubjects{})) names.insert(text.name);
    for (const char* name : {"season list", "team logos", "theme row", "address row", "weekly counter weeks",
                             "weekly counter home games", "refresh games to load", "refresh game waiting",
                             "favourite team update", "theme save 1", "addresses save", "refresh mark loaded"})
        EXPECT_TRUE(names.count(name)) << name;
}

} // namespace
} // namespace zorvex::testviews
