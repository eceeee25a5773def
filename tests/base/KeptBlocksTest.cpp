/*
 * Tests an allocator that keeps freed blocks for reuse. Take rounds a size up to its class and
 * serves it from a list of the calling thread, then from a store shared by all threads; Give puts
 * a block back the same way, and a thread that ends hands its list to the store. GiveBack returns
 * wholly free 64 KiB slabs to the system, and while an Area lives, small blocks are cut in a row
 * from slabs of its own. The tests watch block addresses and the counts from KeptCount, TakenCount
 * and Held, and skip where keeping is off. A block must be given back with a size of the class it
 * was taken with.
 */
#include "base/KeptBlocks.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game::kept {
namespace {

/// The range of addresses that areas reserve at their first use. Where the process may not map that much, areas change
/// nothing, as their header says.
constexpr std::uint64_t AreaRangeBytes = std::uint64_t{16} << 30;

/// Why this process cannot have the areas' range: the bound on its address space (`ulimit -v`, which a shared
/// machine's runner may set) less what it maps already. Nothing when no bound is in the way.
std::optional<std::string> AreaRangeRefusal() {
    rlimit bound{};
    if (getrlimit(RLIMIT_AS, &bound) != 0 || bound.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    // Stays 0 if the file cannot be opened, in which case nothing is taken as mapped. Its first
    // number is the size of the address space in pages, hence the multiplication by the page size.
    std::uint64_t mappedPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages;
    const std::uint64_t mapped = mappedPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    // The first comparison must come before the subtraction: the numbers are unsigned, and a bound
    // below what is mapped would wrap round to a huge rest. 64 KiB more than the range itself is
    // asked for.
    if (bound.rlim_cur >= mapped && bound.rlim_cur - mapped >= AreaRangeBytes + (64 << 10))
        return std::nullopt;
    return "the address space is bound to " + std::to_string(bound.rlim_cur >> 10) + " KiB (ulimit -v), " +
           std::to_string(mapped >> 10) + " KiB of it mapped, which leaves no room for the areas' range of " +
           std::to_string(AreaRangeBytes >> 10) + " KiB: no area cuts";
}

TEST(KeptBlocksTest, SizesRoundUpToTheirClass) {
    // 17 goes up to 32 and 100 to 112, multiples of 16; above 512 the listed sizes go to multiples
    // of 64, so 513 gives 576 and 900 gives 960. 2049 comes back unrounded.
    const std::pair<std::size_t, std::size_t> cases[] = {
        {1, 16}, {16, 16}, {17, 32}, {100, 112}, {512, 512}, {513, 576}, {900, 960}, {2048, 2048}, {2049, 2049},
    };
    for (const auto& [size, classSize] : cases)
        EXPECT_EQ(ClassSize(size), classSize) << size;
}

TEST(KeptBlocksTest, ABlockServesAgainInItsClassUpToTheBoundAndLargeOnesAreNotKept) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    void* const block = Take(100);
    // Counted while the block is out. 97, 100 and 112 share the class of 112, so each of these
    // sizes must reach the same list.
    const int before = KeptCount(112);
    Give(block, 100);
    EXPECT_EQ(KeptCount(97), before + 1);
    EXPECT_EQ(Take(112), block) << "the last given back of its class comes first";
    Give(block, 112);

    std::vector<void*> many;
    // Three times as many as a thread may keep of one class, so the bound is sure to be reached.
    for (int i = 0; i < 3 * KeptBlocksAClass; ++i)
        many.push_back(Take(70));
    for (void* taken : many)
        Give(taken, 70);
    EXPECT_GT(KeptCount(70), 0);
    EXPECT_LE(KeptCount(70), KeptBlocksAClass);

    // A block above the largest kept size passes straight through and leaves no trace in the
    // count.
    Give(Take(LargestKeptBlock + 1), LargestKeptBlock + 1);
    EXPECT_EQ(KeptCount(LargestKeptBlock + 1), 0);
}

TEST(KeptBlocksTest, WhatAThreadCannotKeepServesTheOtherThreadsAndEveryTakeIsCounted) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    constexpr std::size_t Size = 1800;
    // More than the list of one thread can hold, so most of what the other thread gives back has
    // to go to the store.
    constexpr int Count = 3 * KeptBlocksAClass;
    std::vector<void*> blocks;
    for (int i = 0; i < Count; ++i)
        blocks.push_back(Take(Size));
    const std::int64_t takenBefore = TakenCount();
    std::thread([&] {
        for (void* block : blocks)
            Give(block, Size);
        // One take on the thread itself, whose count must outlast the thread.
        Give(Take(Size), Size);
    }).join();
    EXPECT_GE(TakenCount(), takenBefore + 1) << "the thread's take still counts once it has ended";

    // Whatever this thread did not keep itself comes from what the other one gave up.
    const std::set<void*> given(blocks.begin(), blocks.end());
    // At most this many of the next takes can come from this thread's own list, so at least Count
    // - own must be blocks that the other thread gave up.
    const int own = KeptCount(Size);
    int fromThere = 0;
    for (void*& block : blocks) {
        // Replaces the old pointer, so the last loop gives back the blocks that are really held.
        block = Take(Size);
        fromThere += static_cast<int>(given.count(block));
    }
    EXPECT_GE(fromThere, Count - own);
    for (void* block : blocks)
        Give(block, Size);
}

TEST(KeptBlocksTest, EachThreadKeepsWhatItGivesBackAndLetsGoOfItAtItsEnd) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    void* const block = Take(300);
    // Read after the take, so the count does not change unless the other thread's Give reaches the
    // wrong list.
    const int before = KeptCount(300);
    int keptThere = 0;
    std::thread([&] {
        Give(block, 300);
        keptThere = KeptCount(300);
    }).join();
    // A new thread starts with empty lists, so the one block given there is all it keeps.
    EXPECT_EQ(keptThere, 1);
    EXPECT_EQ(KeptCount(300), before);
}

/// Takes a block from its destructor, which runs after the thread's lists are gone when it was made before them.
struct TakesAtThreadEnd {
    ~TakesAtThreadEnd() { *taken = Take(900); }
    void** taken = nullptr;
};

TEST(KeptBlocksTest, ABlockTakenAfterItsThreadsListsAreGoneStillFillsItsClassWhereverItIsGivenBack) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    void* late = nullptr;
    std::thread([&] {
        // Objects of a thread are destroyed in the reverse order of their making. This one is made
        // before the first Take sets up the lists, so its destructor runs after they are gone.
        thread_local TakesAtThreadEnd atEnd;
        atEnd.taken = &late;
        Give(Take(64), 64); // the lists come after, and so go first
    }).join();
    ASSERT_NE(late, nullptr);
    // Taken as 900 on a thread without lists and given back here. The class of 900 is 960, so the
    // block must have all 960 bytes even though its list was no longer there when it was taken.
    Give(late, 900);
    void* const again = Take(960);
    ASSERT_EQ(again, late) << "a block of its class's full size, whatever size it was taken with";
    Give(again, 960);
}

/// Gives a block back from its destructor, which runs after the thread has handed its lists to the store when it was
/// made before them.
struct GivesAtThreadEnd {
    ~GivesAtThreadEnd() { Give(block, Size); }
    static constexpr std::size_t Size = 1984;
    void* block = nullptr;
};

TEST(KeptBlocksTest, ABlockGivenBackAfterItsThreadsListsAreGoneReachesTheStore) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    void* given = nullptr;
    std::thread([&] {
        // Made before the Take in the next line sets up the lists, so its Give comes when there is
        // no list left to receive the block.
        thread_local GivesAtThreadEnd atEnd;
        given = atEnd.block = Take(GivesAtThreadEnd::Size);
    }).join();
    const int own = KeptCount(GivesAtThreadEnd::Size);
    std::vector<void*> taken;
    // Takes one block more than this thread keeps. The first ones empty its own list, so the last
    // has to come from the store, where the block given back latest is the first to be served.
    for (int i = 0; i <= own; ++i)
        taken.push_back(Take(GivesAtThreadEnd::Size));
    EXPECT_EQ(taken.back(), given);
    for (void* block : taken)
        Give(block, GivesAtThreadEnd::Size);
}

TEST(KeptBlocksTest, GivingBackFreesTheSlabsOfBlocksNoLongerTakenAndKeepsThoseOfBlocksStillTaken) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    constexpr std::size_t Size = 1024;
    constexpr int Count = 4096; // 4 MB
    constexpr int EveryPinned = 1000;
    // Clears out what earlier tests left free, so that the differences measured below belong to
    // this test.
    GiveBack();
    const Holding before = Held();
    std::vector<char*> blocks;
    for (int i = 0; i < Count; ++i)
        blocks.push_back(static_cast<char*>(Take(Size)));
    EXPECT_GE(Held().slabBytes, before.slabBytes + Count * Size);
    std::vector<char*> pinned;
    for (int i = 0; i < Count; ++i) {
        // Holds on to blocks 0, 1000, 2000, 3000 and 4000 and fills them with the bytes 1 to 5, so
        // that each can be recognised later.
        if (i % EveryPinned == 0) {
            std::memset(blocks[i], i / EveryPinned + 1, Size);
            pinned.push_back(blocks[i]);
        } else {
            Give(blocks[i], Size);
        }
    }

    const std::size_t given = GiveBack();
    const Holding after = Held();
    // A block still taken holds back one slab of 64 KiB, so five of them hold back at most 320 KiB
    // of the 4 MB. The checks allow two slabs more for those that are only partly used by this
    // test.
    const std::size_t pinnedSlabs = pinned.size() * 64 * 1024;
    EXPECT_GE(given, Count * Size - pinnedSlabs - 2 * 64 * 1024);
    EXPECT_LE(after.slabBytes, before.slabBytes + pinnedSlabs + 2 * 64 * 1024);
    EXPECT_EQ(KeptCount(Size), 0) << "this thread's blocks went to the store";
    // Counts the bytes that still have their mark; if the slab had been released, reading it would
    // fail or find other content.
    for (std::size_t i = 0; i < pinned.size(); ++i)
        EXPECT_EQ(std::count(pinned[i], pinned[i] + Size, static_cast<char>(i + 1)), static_cast<long>(Size))
            << "a block still taken keeps its memory";

    // New slabs serve what comes next.
    void* const next = Take(Size);
    // Writes the whole block, so a slab that is not properly mapped would show at once.
    std::memset(next, 0, Size);
    Give(next, Size);
    for (char* block : pinned)
        Give(block, Size);
}

// The release pass gives back on the main thread while the workers go on: a block that a thread holds keeps its memory
// and its bytes, whatever slabs go back meanwhile, and its class serves the thread again after.
TEST(KeptBlocksTest, GivingBackWhileOtherThreadsTakeAndGiveLeavesTheirBlocksWhole) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    constexpr int Threads = 3;
    constexpr int Rounds = 150;
    constexpr int Holds = 240; // of three classes: more than a thread keeps of each, so batches pass to the store
    // Set to the full number before a thread starts, so the loop below cannot end before all
    // workers are done.
    std::atomic<int> running = Threads;
    std::atomic<int> spoilt = 0;
    std::vector<std::thread> workers;
    // The worker's number is captured by value because the loop goes on changing it; the counters
    // are shared by reference and atomic.
    for (int t = 0; t < Threads; ++t)
        workers.emplace_back([&, t] {
            std::vector<std::pair<unsigned char*, std::size_t>> held;
            for (int round = 0; round < Rounds; ++round) {
                // Lies between 1 and 255, so it differs from zeroed memory, and it changes from
                // round to round, so stale bytes of the round before are noticed.
                const auto mark = static_cast<unsigned char>(1 + (t * Rounds + round) % 255);
                for (int i = 0; i < Holds; ++i) {
                    // Gives 48, 448 and 848, so 80 blocks of each class a round; adding t starts
                    // each worker at a different size.
                    const std::size_t size = 48 + 400 * static_cast<std::size_t>((i + t) % 3);
                    auto* const block = static_cast<unsigned char*>(Take(size));
                    std::memset(block, mark, size);
                    held.emplace_back(block, size);
                }
                for (const auto& [block, size] : held) {
                    // Checked before the block goes back, since after Give another thread may take
                    // it and write to it.
                    if (std::count(block, block + size, mark) != static_cast<std::ptrdiff_t>(size))
                        ++spoilt;
                    Give(block, size);
                }
                held.clear();
            }
            --running;
        });
    std::size_t given = 0;
    // Keeps releasing slabs for as long as a worker runs, so that releases fall between takes and
    // gives.
    while (running > 0)
        given += GiveBack();
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(spoilt, 0);
    // After the joins the lists of the workers have passed to the store, so their slabs can be
    // free as a whole and this call can return them.
    given += GiveBack();
    EXPECT_GT(given, 0u) << "what the ended threads left went back";
}

TEST(KeptBlocksTest, TheStoreGivesBackFreeSlabsOnceItHoldsMoreThanItsBound) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    constexpr std::size_t Size = 2048;
    // The blocks add up to three times the bound of the store, so it must let go of slabs by
    // itself, without a call to GiveBack.
    constexpr int Count = static_cast<int>(3 * StoreBound / Size);
    GiveBack();
    const Holding before = Held();
    std::vector<void*> blocks;
    for (int i = 0; i < Count; ++i)
        blocks.push_back(Take(Size));
    // Given back on another thread, whose list takes only a few: the rest passes to the store.
    std::thread([&] {
        for (void* block : blocks)
            Give(block, Size);
    }).join();
    const Holding after = Held();
    // Allows the bound, or twice what the store held before if that is more, and on top one full
    // list of this class, which the ending thread hands over.
    EXPECT_LE(after.storeBytes, std::max(StoreBound, 2 * before.storeBytes) + KeptBlocksAClass * Size);
    EXPECT_LE(after.slabBytes, before.slabBytes + 2 * StoreBound) << "most of the slabs went back to the system";
}

TEST(KeptBlocksTest, AnAreaCutsBlocksInARowAndItsSlabServesAgainOnceEveryBlockIsBack) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    // Without the range of addresses an Area changes nothing, and the checks on neighbouring
    // blocks would fail for a reason outside the code.
    if (const std::optional<std::string> refusal = AreaRangeRefusal())
        GTEST_SKIP() << *refusal;
    GiveBack();
    std::vector<char*> blocks;
    {
        const Area area;
        // 40 rounds up to 48, so the blocks lie 48 bytes apart; the block of the inner area,
        // number 100, starts at 48 * 100 = 4800 bytes from the first.
        for (int i = 0; i < 100; ++i)
            blocks.push_back(static_cast<char*>(Take(40)));
        const Area inner;
        blocks.push_back(static_cast<char*>(Take(48)));
        void* const large = Take(LargestKeptBlock + 1);
        EXPECT_FALSE(large > blocks.front() && large < blocks.back()) << "a large block is the heap's";
        Give(large, LargestKeptBlock + 1);
    }
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i], blocks[0] + 48 * i) << "blocks of an area lie one after another, inner areas too";

    // Held back on purpose: with one of its 101 blocks still taken, the slab may not be used again
    // from its start.
    char* const last = blocks.back();
    blocks.pop_back();
    for (char* block : blocks)
        Give(block, 40);
    // Returns the address after giving the block back, so it serves for comparison only and must
    // not be read through.
    const auto firstOfAnArea = [] {
        const Area area;
        void* const block = Take(40);
        Give(block, 40);
        return block;
    };
    EXPECT_NE(firstOfAnArea(), blocks[0]) << "a block still taken holds its slab";
    Give(last, 48);
    // The last block is back, so the slab is free and a new area starts again at its first
    // address.
    EXPECT_EQ(firstOfAnArea(), blocks[0]);
    void* const outside = Take(40);
    EXPECT_NE(outside, blocks[0]) << "outside an area blocks come from the lists";
    Give(outside, 40);
}

TEST(KeptBlocksTest, BlocksOfAnAreaGoBackOnAnyThreadAndFreeTheirSlabs) {
    if (!Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    GiveBack();
    std::vector<void*> blocks;
    {
        const Area area;
        // Cycles through eight sizes from 16 to 128, 72 on average, so 3000 blocks make 216000
        // bytes and span several slabs. The loops that give back use the same formula, as each
        // block needs its own size.
        for (int i = 0; i < 3000; ++i)
            blocks.push_back(Take(16 + 16 * (i % 8)));
    }
    std::thread([&] {
        for (std::size_t i = 0; i < blocks.size(); ++i)
            Give(blocks[i], 16 + 16 * (i % 8));
    }).join();
    // The other thread's end counted its blocks off, so the same slabs serve again.
    const auto SlabOf = [](void* block) { return reinterpret_cast<std::uintptr_t>(block) >> 16; };
    // Blocks whose addresses agree above the lowest 16 bits share one 64 KiB slab.
    std::set<std::uintptr_t> slabs;
    for (void* block : blocks)
        slabs.insert(SlabOf(block));
    const Holding before = Held();
    {
        const Area area;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            void* const block = Take(16 + 16 * (i % 8));
            // Holds only if all slabs became free when the other thread gave the blocks back.
            EXPECT_TRUE(slabs.contains(SlabOf(block))) << i;
            blocks[i] = block;
        }
    }
    // The second round fits into the same slabs, so no memory was added.
    EXPECT_EQ(Held().slabBytes, before.slabBytes);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        Give(blocks[i], 16 + 16 * (i % 8));
}

} // namespace
} // namespace game::kept
