/*
 * Writes small bundles with an index that describes them, then checks how the resource manager
 * loads their texts, opens the bundles they depend on and closes them again. A loading test calls
 * `Install` for its bundles, passes `index` to `Init` and only then loads. `Opened` and `IsOpen`
 * look into the registry, while `Step` and `StepSeconds` let asynchronous loads and closing delays
 * run.
 */
#include "engine/assets/Bundle.h"
#include "resources/_ResourceMgr.h"
#include "resources/loading/AssetBundleMgr.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

class Bundles : public ResourceTest {
protected:
    // Gives "Text/a.txt" a built-in version as well, so the text that comes back tells which
    // source won.
    Bundles() { Assets::Get().AddFile("Text/a.txt", "built in"); }

    /// A bundle named after its one text, "Text/<name>.txt".
    Ref<AssetBundleData> Install(int id, const std::string& name, List<int> depends = {}) {
        // The record stays in `index` and is also returned, so a test can still alter it before
        // `Init`. The bundle is written from the record as it is at the end of this function;
        // later changes do not reach the file.
        const auto record = index->bundles.Add(New<AssetBundleData>());
        record->id = id;
        record->ver = "1.0";
        record->name = name;
        record->extension = ".abdat";
        record->download = true;
        record->depends = std::move(depends);
        record->Assets = {"Text/" + name + ".txt"};
        WriteBundle(manager()->ProductBundlePathByAssetBundle(*record), {{record->Assets[0], "bundled " + name}});
        return record;
    }
    static Ref<_ResourceMgr> manager() { return _ResourceMgr::singleton(); }
    /// The registry's bundle that holds "Text/<name>.txt".
    static Ref<AssetBundleRes> Opened(const std::string& name) {
        // The name must belong to a bundle that `Init` has taken in, as the item found is used
        // without a check.
        return manager()->assetBundleMgr()->Find(manager()->FindResourceItem("text/" + name)->bundle);
    }
    static bool IsOpen(const std::string& name) {
        const auto bundle = Opened(name);
        return bundle && bundle->bundle();
    }
    static std::string TextOf(const Ref<BaseLoadInfo>& entry) {
        return std::string(As<BytesAsset>(entry->GetResObject())->text());
    }

    Ref<AssetBundleDatas> index = New<AssetBundleDatas>();
};

TEST_F(Bundles, ReplaceBuiltInAssetsAndCloseAfterBothDelays) {
    config().res_catch_time = 1;
    config().bundle_catch_time = 1;
    Install(1, "a", {2});
    Install(2, "b");
    manager()->Init(*index);

    // Case does not matter in a path, but the extension must be left off: "Text/a.txt" below finds
    // nothing.
    const auto entry = manager()->ResourceLoad("TEXT/A");
    EXPECT_EQ(TextOf(entry), "bundled a");
    EXPECT_FALSE(manager()->ResourceLoad("Text/a.txt"));
    manager()->UnLoadResource(entry);
    StepSeconds(0.9);
    // 0.9 s is within the delay of 1 s, so the same entry returns and is held again. The 0.5 s
    // that follow bring the time since the first unload to 1.4 s without destroying it.
    EXPECT_TRUE(manager()->ResourceLoad("text/a") == entry);
    StepSeconds(0.5);
    manager()->UnLoadResource(entry);
    // The two delays run one after the other. The entry goes about 1 s after this unload, so at
    // 1.5 s its bundle has waited about 0.5 s and is still open; at 2.1 s it has waited about 1.1
    // s and is closed, together with the one it depends on.
    StepSeconds(1.5);
    EXPECT_TRUE(entry->hasDestroy());
    EXPECT_TRUE(IsOpen("a") && IsOpen("b"));
    StepSeconds(0.6);
    EXPECT_FALSE(IsOpen("a") || IsOpen("b"));
}

TEST_F(Bundles, ASynchronousLoadOvertakesAnOpenAndItsDependencies) {
    Install(1, "a", {2});
    Install(2, "b");
    manager()->Init(*index);
    List<LoadState> seen;
    const auto entry = manager()->ResourceLoadAsync("text/a", [&](const auto& loaded) {
        // Waits again from inside the callback, on an entry that has already finished; this inner
        // call must come too, and once.
        loaded->WaitLoadAsync([&](const auto& again) { seen.Add(again->loadState()); });
    });
    EXPECT_TRUE(manager()->hasDownLoadAsync());

    // Finishes the pending load at once, without a frame in between, and gives back the same entry
    // with the dependency open.
    EXPECT_TRUE(manager()->ResourceLoad("text/a") == entry);
    EXPECT_TRUE(IsOpen("b"));
    EXPECT_FALSE(manager()->hasDownLoadAsync());
    Step(4);
    EXPECT_THAT(seen, testing::ElementsAre(LoadState::Loded));
    log.ExpectError("bundleCreateRequest is null");
}

TEST_F(Bundles, AFailedLoadEndsInErrorAndHoldsNothing) {
    // Added after the bundle was written, so the index promises a text that the file does not
    // contain.
    Install(1, "a")->Assets.Add("Text/absent.txt");
    Install(2, "b")->ver = "missing";
    manager()->Init(*index);
    EXPECT_FALSE(manager()->ResourceLoad("text/absent"));
    EXPECT_FALSE(IsOpen("a"));

    List<LoadState> seen;
    for (const char* path : {"text/absent", "text/b"})
        manager()->ResourceLoadAsync(path, [&](const auto& entry) { seen.Add(entry->loadState()); });
    Step(4);
    EXPECT_THAT(seen, testing::ElementsAre(LoadState::Error, LoadState::Error));
    // Other errors may be logged too, and the order is left open.
    EXPECT_THAT(log.TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("_loadAsync error!: text/absent"),
                                                         testing::HasSubstr("Async Load AssetBundle Fail!")}));
}

TEST_F(Bundles, TheLinkThatClosesACycleIsLeftOut) {
    Install(1, "a", {2});
    // The links run a to b to c and back to a, and no bundle has id 9. Both bad links are reported
    // and dropped, and "a" still loads with "c" open.
    Install(2, "b", {3, 9});
    Install(3, "c", {1});
    manager()->Init(*index);
    log.ExpectError("not find b depend error! id:9");
    log.ExpectError("bundle c depend cycle");
    const auto entry = manager()->ResourceLoadAsync("text/a");
    Step(4);
    EXPECT_EQ(TextOf(entry), "bundled a");
    EXPECT_TRUE(IsOpen("c"));
}

// Closing a bundle logs only while the registry is there.
TEST_F(Bundles, ClosingWithoutTheRegistryLogsNothing) {
    // With this log off, the check that nothing was logged would pass whatever happened.
    config().isOutPutBundleLog = true;
    Install(1, "a", {2});
    Install(2, "b");
    manager()->Init(*index);
    ASSERT_TRUE(manager()->ResourceLoad("text/a"));
    // Taken while the registry can still find them; afterwards these references are the way to see
    // their state.
    const Ref<AssetBundleRes> a = Opened("a"), b = Opened("b");
    manager()->assetBundleMgr()->ClearSingleton();
    EXPECT_FALSE(a->bundle() || b->bundle());
    EXPECT_FALSE(log.Saw("bundle Destroy:"));
}

// Once the resource manager has gone, a bundle that closes keeps its hold on the bundle it needs.
TEST_F(Bundles, ClosingWithoutTheResourceManagerKeepsTheDependencies) {
    config().isOutPutBundleLog = true;
    config().bundle_catch_time = 0;
    Install(1, "a", {2});
    Install(2, "b");
    manager()->Init(*index);
    ASSERT_TRUE(manager()->ResourceLoad("text/a"));
    const Ref<AssetBundleRes> a = Opened("a"), b = Opened("b");
    manager()->ClearSingleton();
    StepSeconds(1);
    EXPECT_FALSE(a->bundle());
    EXPECT_TRUE(log.Saw("bundle Destroy:" + a->ToString()));
    EXPECT_TRUE(b->bundle());
    // The one count left is the hold of "a", which closed without giving it back.
    EXPECT_EQ(b->refCount(), 1);
    EXPECT_FALSE(log.Saw("bundle Destroy:" + b->ToString()));
}

TEST_F(Bundles, TheIndexKeepsItsXmlForm) {
    index->allVersions = {{"1.0"}, {"1.1", true}};
    // The ampersand has to be escaped in the XML, and 4000000000 is above 2147483647, so it would
    // not survive a signed 32-bit field.
    Install(1, "a&b", {2})->crc = 4000000000;
    const std::string xml = index->ToXml();
    EXPECT_THAT(xml, testing::StartsWith("\xEF\xBB\xBF<?xml"));
    EXPECT_THAT(xml, testing::ContainsRegex("<crc>4000000000</crc>.*<download>true</download>.*<int>2</int>"));
    EXPECT_EQ(AssetBundleDatas::FromXml(xml)->ToXml(), xml);
    EXPECT_EQ(AssetBundleDatas::FromXml(xml)->GetVertionIndex("1.1"), 1);
    // An unknown element is skipped and a missing list reads as empty, whereas a different root
    // element is an error.
    EXPECT_TRUE(AssetBundleDatas::FromXml("<AssetBundleDatas><new/></AssetBundleDatas>")->bundles.IsEmpty());
    EXPECT_ERROR(AssetBundleDatas::FromXml("<html/>"), Format);
}

} // namespace
} // namespace game
