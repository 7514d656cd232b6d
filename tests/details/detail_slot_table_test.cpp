/*
 * Tracks which detail slots are open. firstFree gives the lowest closed slot, or -1 when all
 * kSlotCount slots are open. oldest gives the slot opened earliest that is still open, or -1 when
 * none is, and reopening a slot makes it the newest.
 */
#include "details/DetailSlotTable.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(DetailSlotTable, LowestFreeSlotAndOldestWindow)
{
    DetailSlotTable t;
    EXPECT_EQ(t.firstFree(), 0);
    EXPECT_EQ(t.oldest(), -1);
    for (int s = 0; s < 3; ++s) t.open(s);
    EXPECT_TRUE(t.inUse(1));
    t.close(1);
    EXPECT_EQ(t.firstFree(), 1);
    EXPECT_EQ(t.count(), 2);
    t.open(1);  // the reopened slot is now the newest
    EXPECT_EQ(t.oldest(), 0);
    t.close(0);
    EXPECT_EQ(t.oldest(), 2);
    // onlyOne(2) becomes true only when slot 2 is the sole open slot.
    EXPECT_FALSE(t.onlyOne(2));
    t.close(1);
    EXPECT_TRUE(t.onlyOne(2));

    DetailSlotTable full;
    for (int s = 0; s < DetailSlotTable::kSlotCount; ++s) full.open(s);
    EXPECT_EQ(full.firstFree(), -1);
    EXPECT_EQ(full.oldest(), 0);
    full.close(0);
    full.open(0);
    EXPECT_EQ(full.oldest(), 1);
    // Indices outside 0..kSlotCount-1 report that they are not in use.
    EXPECT_FALSE(full.inUse(20));
    EXPECT_FALSE(full.inUse(-1));
}

} // namespace
} // namespace zorvex
