/*
 * Checks when a release of memory runs and what it gives back. The fixture replaces the measured
 * use with a number that tests assign, so they move the ceiling by changing it and stepping time.
 * One test measures the real block memory instead, and the last two watch reference counts to see
 * which assets a cache configuration retains through scene changes and low memory.
 */
#include "base/KeptBlocks.h"
#include "engine/device/Device.h"
#include "framework/entity/Entity.h"
#include "resources/_ResourceMgr.h"
#include "resources/memory/MemoryInfo.h"
#include "resources/memory/MemoryMgr.h"
#include "resources/memory/ResourceCacheMgr.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

constexpr uint64_t MiB = 1024 * 1024;

class Memory : public ResourceTest {
protected:
    Memory() {
        // The member is read at each call, so assigning `used` is enough to change what is
        // measured.
        MemoryInfo::SetProbe([this] { return used; });
    }

    uint64_t used = 600 * MiB;
    Ref<MemoryMgr> watch = Entity::root()->AddComponent<MemoryMgr>();
};

TEST_F(Memory, TheCeilingOnlyFallsUntilAPassSetsItAfresh) {
    int masks = 0;
    // The handler counts a mask and returns the action that takes it away again, so `masks` is 1
    // during a pass and 0 after it.
    watch->openInputMask.Add(watch, [&] { return ++masks, Action<>([&] { --masks; }); });
    watch->Init();
    EXPECT_EQ(watch->maxMemSize(), 750 * MiB);
    // The expected ceiling is 1.25 times the use, but only if that is lower: 700 would give 875
    // and leaves 750 in place, while 500 gives 625.
    for (const auto [size, ceiling] : {std::pair(700, 750), std::pair(500, 625)}) {
        used = size * MiB;
        StepSeconds(5.1);
        EXPECT_EQ(watch->maxMemSize(), ceiling * MiB);
    }
    EXPECT_TRUE(watch->ReleaseMemory().IsCompleted());

    const auto manager = _ResourceMgr::singleton();
    manager->UnLoadResource(manager->ResourceLoad("Table/value"));
    used = 800 * MiB;
    Step();
    const Task<> pass = watch->ReleaseMemory();
    EXPECT_EQ(masks, 1);
    StepUntil([&] { return pass.IsCompleted(); });
    EXPECT_EQ(masks, 0);
    // After a pass the ceiling may rise: 800 times 1.25 is 1000, above the 625 that stood before.
    EXPECT_EQ(watch->maxMemSize(), 1000 * MiB);
    EXPECT_TRUE(watch->ReleaseMemory().IsCompleted() && manager->ReleaseEngineNoUseResources("", true).IsCompleted());
}

/// A small object of the kind that a fight or a window makes by the thousand.
struct Piece final : Object {
    char bytes[80] = {};
};

TEST_F(Memory, APassGivesBackTheKeptMemoryOfWhatHasGone) {
    if (!kept::Keeping)
        GTEST_SKIP() << "nothing is kept under the checkers";
    const auto manager = _ResourceMgr::singleton();
    const auto pass = [&] {
        const Task<> running = manager->ReleaseEngineNoUseResources("", false);
        StepUntil([&] { return running.IsCompleted(); });
        StepSeconds(6); // past its pause
    };
    // The baseline is taken after a pass, since memory kept from earlier work could otherwise be
    // given back by the second pass and hide that the pieces' memory was not.
    pass();
    const kept::Holding before = kept::Held();
    {
        List<Ref<Piece>> pieces;
        for (int i = 0; i < 100'000; ++i) // about 10 MB
            pieces.Add(New<Piece>());
        // The arrays alone take 8,000,000 bytes, a little less than 8 MiB (8,388,608); the rest of
        // each object makes up the difference.
        EXPECT_GE(kept::Held().slabBytes, before.slabBytes + 8 * MiB);
    }
    pass();
    EXPECT_LE(kept::Held().slabBytes, before.slabBytes + MiB);
}

TEST_F(Memory, RetainedAssetsAreGivenUpByLevelAndScene) {
    Assets::Get().AddFile("Cache/CacheConfig.txt", R"({"Caches": [
        {"path": "Keep", "isDir": true, "cacheType": 2, "cacheLevel": 3},
        {"path": "Keep\\Home", "cacheType": 2, "cacheLevel": 1, "cacheScene": "Home"}]})");
    const auto cache = New<ResourceCacheMgr>();
    cache->currentSceneName.Add(cache, [] { return std::string("Home"); });
    cache->Init();
    watch->Init();
    List<Ref<BaseLoadInfo>> entries;
    for (const std::string path : {"Keep/Always", "Keep/Home", "Keep/Below/Not"}) {
        Assets::Get().AddFile(path + ".txt", "");
        // Each asset is given back as soon as it is loaded, so a count that remains is the
        // cache's.
        _ResourceMgr::singleton()->UnLoadResource(entries.Add(_ResourceMgr::singleton()->ResourceLoad(path)));
    }
    const auto counts = [&] {
        return List<int>{entries[0]->refCount(), entries[1]->refCount(), entries[2]->refCount()};
    };

    cache->ReleaseSceneCache("Home");
    // The directory entry covers the files directly in Keep but not those in a folder below it,
    // hence the 0 for the third.
    EXPECT_THAT(counts(), testing::ElementsAre(1, 1, 0));
    cache->ReleaseSceneCache("Battle");
    EXPECT_THAT(counts(), testing::ElementsAre(1, 0, 0));
    Device::Current().onLowMemory.Raise();
    Step(8);
    EXPECT_TRUE(entries[0]->hasDestroy());
}

// A retained asset that a screen still holds is not given back by a release: the screen keeps it, and the cache keeps
// it for the next screen once this one lets it go.
TEST_F(Memory, ARetainedAssetThatAScreenHoldsOutlastsTheRelease) {
    Assets::Get().AddFile("Cache/CacheConfig.txt", R"({"Caches": [{"path": "Keep", "isDir": true, "cacheType": 2,
        "cacheLevel": 3}]})");
    const auto cache = New<ResourceCacheMgr>();
    cache->Init();
    watch->Init();
    Assets::Get().AddFile("Keep/Shown.txt", "");
    const Ref<BaseLoadInfo> held = _ResourceMgr::singleton()->ResourceLoad("Keep/Shown");
    ASSERT_EQ(held->refCount(), 2) << "the screen's and the cache's";
    // The same event destroys an unheld asset of this level in the test above.
    Device::Current().onLowMemory.Raise();
    Step(8);
    EXPECT_EQ(held->refCount(), 2);
    _ResourceMgr::singleton()->UnLoadResource(held);
    Step(8);
    EXPECT_FALSE(held->hasDestroy());
    EXPECT_EQ(held->refCount(), 1) << "the cache keeps it";
}

} // namespace
} // namespace game
