// Every variant of every view query text runs on the hand-made league without an error.

#include "support/HandFixtureTest.h"
#include "support/ViewTexts.h"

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

} // namespace
} // namespace zorvex::testviews
