/*
 * Checks that a resource set takes and gives back its counts on shared assets correctly when
 * instances die, requests are overtaken, or the set is cleared or disposed. Tests act on the set
 * and then read the count from the manager's cache through Count. Loading that was started
 * asynchronously ends only as the tests step, which lets them act while a request is under way.
 * The last two tests cover the handover between scenes and the record of what is still loaded.
 */
#include "base/Format.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "resources/_ResourceMgr.h"
#include "resources/sets/ResourceCacheSet.h"
#include "resources/sets/ResourceMgr.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

class Sets : public ResourceTest {
protected:
    Sets() {
        Assets::Get().AddFile("Test/Box.xml", R"(<Node name="Box"/>)");
        for (const std::string name : {"A", "B"})
            Assets::Get().AddFile("Test/" + name + ".svg",
                                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
    }
    // A test may have disposed the set itself, so Dispose has to bear being called twice.
    ~Sets() override { set->Dispose(); }

    /// -1 when the asset is not loaded.
    static int Count(std::string_view path) {
        // The lookup does not load. An asset that was given back can stay in the cache with a
        // count of 0, which is why 0 and -1 are told apart.
        const auto entry = _ResourceMgr::singleton()->FindResourceInCache(path);
        return entry ? entry->refCount() : -1;
    }

    Ref<ResourceSet> set = New<ResourceSet>();
};

TEST_F(Sets, InstancesShareOneCountAndGiveItBackHoweverTheyEnd) {
    const auto parent = Node::Create();
    set->AddGameInstanceAsSubObject("Test/Box", parent);
    // The other spelling names the same asset, so both instances share one entry.
    const auto second = set->AddGameInstance("test/box");
    parent->DestroyNow();
    EXPECT_EQ(Count("test/box"), 1);
    ResourceSet::DeleteInstance(second);
    EXPECT_EQ(Count("test/box"), 0);
    // The parent has been destroyed, so no instance comes back, and the attempt must not leave a
    // count behind.
    EXPECT_FALSE(set->AddGameInstanceAsSubObject("Test/Box", parent));
    EXPECT_EQ(Count("test/box"), 0);
}

TEST_F(Sets, DisposingReleasesAssetsAndDropsWaitersWithoutALeak) {
    const auto box = set->AddGameInstance("Test/Box");
    const Task<Ref<ResourceSet::ResourceInfo>> waiting = set->AddResourceAsync("Test/A");
    set->Dispose();
    Step(2);
    EXPECT_FALSE(box);
    // Disposal does not complete the task, so code that awaits it is not resumed with an asset
    // that the set no longer holds.
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_FALSE(set->AddResource("Test/A"));
    // A released entry stays cached for this time, and only then do the counts turn into -1.
    StepSeconds(config().res_catch_time);
    EXPECT_EQ(Count("test/box"), -1);
    EXPECT_EQ(Count("test/a"), -1);
}

TEST_F(Sets, WhatBeganBeforeAClearNeitherCallsBackNorReleasesTwice) {
    // This separate load holds a count of its own. If the cleared request were released a second
    // time below, that count would fall from 1 to 0.
    const auto other = _ResourceMgr::singleton()->ResourceLoadAsync("Test/Box");
    const auto record = set->AddInstanceAsync("Test/Box", {}, [](auto) { ADD_FAILURE(); });
    set->ClearAllInstanceAndResource();
    Step(2);
    set->DeleteResource(record);
    EXPECT_EQ(other->refCount(), 1);
    EXPECT_TRUE(set->AddGameInstance("Test/Box"));
}

TEST_F(Sets, TheLatestPictureRequestWinsWhicheverEndsLast) {
    const auto image = Node::Create()->Add<Image>();
    // B is held beforehand, so its request ends at once while A is still loading. A ends last and
    // must not replace the newer picture.
    set->AddResource("Test/B");
    set->LoadImageAsync(image, "Test/A");
    set->LoadImageAsync(image, "Test/B");
    Step(2);
    EXPECT_EQ(image->sprite()->texture->name, "B");

    set->LoadImage(image, "Test/None", "Test/A");
    EXPECT_EQ(image->sprite()->texture->name, "A");
    set->LoadImage(image, "Test/None");
    log.ExpectError("LoadImage error!img:");

    // A held picture ends its request at once, and still wins over one under way; each calls back.
    Assets::Get().AddFile("Test/C.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
    const auto raw = Node::Create()->Add<RawImage>();
    int ended = 0;
    set->LoadImageAsync(raw, "Test/C", [&] { ++ended; });
    set->LoadImageAsync(raw, "Test/B", [&] { ++ended; });
    EXPECT_EQ(raw->texture()->name, "B");
    // The one call so far is for B, which was held; the request for C calls back during the steps
    // although its picture is not shown.
    EXPECT_EQ(ended, 1);
    Step(2);
    EXPECT_EQ(raw->texture()->name, "B");
    EXPECT_EQ(ended, 2);
}

TEST_F(Sets, ASceneChangeKeepsOnlyWhatTheNewSceneClaims) {
    const auto global = ResourceMgr::singleton();
    global->AddGameInstance("Test/Box");
    EXPECT_FALSE(global->LoadShader("Test/A"));
    // What the global set held moves to a holder of its own, which can be cleared after the next
    // scene has made its claims.
    const auto old = global->FatchAllResource();
    const auto preload = New<ResourceCacheSet>(set);
    for (const char* path : {"Test/A", "Test/B", "Test/None"})
        preload->Cache(path);
    // The claims come before this clearing: A survives through its claim, while the unclaimed box
    // leaves the cache at once.
    old->ClearInstanceAndResource();
    EXPECT_EQ(Count("test/box"), -1);
    EXPECT_EQ(Count("test/a"), 1);

    List<float> progress;
    Node::Create()->Add<Component>()->StartRoutine(preload->StartCatchAsync([&](float done) { progress.Add(done); }));
    Step(2);
    // A is already loaded, which gives the first third. The missing asset counts as ended too, or
    // the progress would not reach 1.
    EXPECT_THAT(progress, testing::ElementsAre(1.0f / 3, 1));
}

TEST_F(Sets, TheLeakRecordShowsWhatIsStillLoadedAndAlive) {
    for (const std::string name : {"Kept", "Dropped"})
        Assets::Get().AddFile("Test/" + name + ".mat", R"(<Material shader="Plain"/>)");
    config().isOutPutResourceLog = true;
    List<std::string> dumped; // without the stacks
    const console::Listener listener([&](auto, std::string_view line) {
        // A line without "stack:" is kept whole, since substr takes the npos that find returns as
        // "to the end".
        if (line.starts_with("use ") || line.starts_with("please use"))
            dumped.Add(std::string(line.substr(0, line.find("stack:"))));
    });
    const auto manager = _ResourceMgr::singleton();
    manager->EndRecordUseResource();
    EXPECT_THAT(dumped, testing::ElementsAre("please use Start Record Use resource "));

    dumped.Clear();
    manager->BeginRecordUseResource();
    manager->UnLoadResource(manager->ResourceLoad("Test/A"), true);
    const Ref<Node> box = set->AddGameInstance("Test/Box");
    const Ref<Object> kept = set->AddInstance("Test/Kept");
    // The returned object is dropped here, so its asset is still listed as in use but no instance
    // line appears for it.
    set->AddInstance("Test/Dropped");
    manager->EndRecordUseResource();
    EXPECT_THAT(dumped, testing::UnorderedElementsAre(
                            "use resouce :type:string,test/box,", "use resouce :type:string,test/kept,",
                            "use resouce :type:string,test/dropped,",
                            Format("use instance id:{0},{1} , hasDestroy:False , findInfo: ", box->id(), box->Path()),
                            "use instance id:0,Material , hasDestroy:False , findInfo: "));
}

} // namespace
} // namespace game
