#include "base/KeptBlocks.h"

#include <gtest/gtest.h>

#include <malloc.h>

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

/// Takes a block from its destructor, which runs after the thread's lists are gone when it was made before them.
struct TakesAtThreadEnd {
    ~TakesAtThreadEnd() { *taken = Take(900); }
    void** taken = nullptr;
};

TEST(KeptBlocksTest, ABlockTakenAfterItsThreadsListsAreGoneStillFillsItsClassWhereverItIsGivenBack) {
    void* late = nullptr;
    std::thread([&] {
        thread_local TakesAtThreadEnd atEnd;
        atEnd.taken = &late;
        Give(Take(64), 64); // the lists come after, and so go first
    }).join();
    ASSERT_NE(late, nullptr);
    Give(late, 900);
    void* const again = Take(960);
    EXPECT_EQ(again, late);
    EXPECT_GE(malloc_usable_size(again), 960u) << "a block of this class must hold 960 bytes";
    Give(again, 960);
}

} // namespace
} // namespace game::kept
