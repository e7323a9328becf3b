/*
 * Checks a fixed-capacity list in three situations: filled to its limit, copied, and cleared.
 * Counted allocations show that its elements need no heap storage, and a shared pointer's use
 * count shows when an element is released.
 */
#include "engine/core/InlineList.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Three = engine::InlineList<int, 3>;

TEST(InlineListTest, HoldsUpToItsCapacityInOrderAndRefusesMore) {
    Three list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Three::capacity(), 3u);
    for (int value : {4, 5, 6}) EXPECT_TRUE(list.PushBack(value));
    EXPECT_TRUE(list.full());
    EXPECT_FALSE(list.PushBack(7)) << "a fourth value was taken";
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(list.front(), 4);
    EXPECT_EQ(list.back(), 6);
    list[1] = 9;
    EXPECT_EQ(list[1], 9);
}

TEST(InlineListTest, ACopyIsIndependentAndCopyingFillingAndClearingAllocateNothing) {
    // Built before the counter starts, because the vector itself allocates.
    std::vector<Three> copies(4);
    Three source;
    source.PushBack(1);
    source.PushBack(2);
    testsupport::AllocationCounter counter;
    for (Three& copy : copies) copy = source;
    copies[0].PushBack(3);
    copies[1].Clear();
    // Clearing frees the room again: 8 lands in the first slot and the size is 1, not 3.
    copies[1].PushBack(8);
    const Three made(source);
    EXPECT_EQ(counter.Count(), 0u);

    EXPECT_EQ(source.size(), 2u) << "the copy shares storage with its source";
    EXPECT_EQ(copies[0].size(), 3u);
    EXPECT_TRUE(made == source);
    EXPECT_FALSE(copies[0] == source);
    EXPECT_EQ(copies[1].size(), 1u);
    EXPECT_EQ(copies[1].front(), 8);
}

TEST(InlineListTest, ClearLetsGoOfWhatItHeld) {
    // A list of owners: clearing must drop what the slots held, not only forget the count.
    auto held = std::make_shared<int>(5);
    engine::InlineList<std::shared_ptr<int>, 2> list;
    list.PushBack(held);
    // One count is the local pointer's, the other the list's copy. It must fall to 1 while the
    // list still exists, so the list's destructor cannot be what released it.
    EXPECT_EQ(held.use_count(), 2);
    list.Clear();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

} // namespace
