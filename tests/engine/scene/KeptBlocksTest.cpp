#include "engine/scene/KeptBlocks.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace game::kept {
namespace {

TEST(KeptBlocksTest, ABlockServesAgainInItsClassUpToTheBoundAndLargeOnesAreNotKept) {
    void* const block = Take(100);
    const int before = KeptCount(128);
    Give(block, 100);
    EXPECT_EQ(KeptCount(65), before + 1);
    EXPECT_EQ(Take(128), block) << "the last given back of its class comes first";
    Give(block, 128);

    std::vector<void*> many;
    for (int i = 0; i < KeptBlocksAClass + 3; ++i)
        many.push_back(Take(70));
    for (void* taken : many)
        Give(taken, 70);
    EXPECT_EQ(KeptCount(70), KeptBlocksAClass);

    Give(Take(LargestKeptBlock + 1), LargestKeptBlock + 1);
    EXPECT_EQ(KeptCount(LargestKeptBlock + 1), 0);
}

TEST(KeptBlocksTest, EachThreadKeepsWhatItGivesBackAndLetsGoOfItAtItsEnd) {
    void* const block = Take(300);
    const int before = KeptCount(300);
    int keptThere = 0;
    std::thread([&] {
        Give(block, 300);
        keptThere = KeptCount(300);
    }).join();
    EXPECT_EQ(keptThere, 1);
    EXPECT_EQ(KeptCount(300), before);
}

} // namespace
} // namespace game::kept
