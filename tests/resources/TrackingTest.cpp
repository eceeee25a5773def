/*
 * Checks that assets reached through the described fields of a node tree or a data asset are held
 * while something uses them and freed afterwards. The fixture registers the art and an index from
 * identifiers to paths, creates the two managers and turns tracking on; loads then go through it,
 * while some tests build a reference set directly with makeRefsByAsset. Freeing waits for a later
 * frame, so tests step after a release before they look. The lighting test at the end uses the
 * plain resource fixture.
 */
#include "base/File.h"
#include "base/Format.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Device.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/Template.h"
#include "resources/_ResourceMgr.h"
#include "resources/lighting/PrefabLightmapData.h"
#include "resources/tracking/AllResourceAssets.h"
#include "resources/tracking/AssertRefrenceble.h"
#include "resources/tracking/AssetMgr.h"
#include "resources/tracking/AssetRefSet.h"
#include "resources/tracking/ResourceInfo.h"
#include "resources/tracking/TrackedObjects.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {

namespace {

struct Shelf {
    // The struct has no base to describe. Its description is what lets the walk go from an album
    // through a list of shelves to the pictures.
    static void Describe(Class<Shelf>& c) { c.Field<&Shelf::pictures>(); }

    List<Ref<Texture>> pictures;
};

struct Album : Asset {
    static void Describe(Class<Album>& c) {
        c.Base<Asset>();
        c.Field<&Album::next>();
        c.Field<&Album::shelves>();
        // The field is described but left out of the collecting, so a texture in it is not held by
        // the album's set.
        c.Field<&Album::ignored>().IgnoreCollect();
    }

    Ref<Asset> next;
    List<Shelf> shelves;
    Ref<Texture> ignored;
};

struct Spawner : Component {
    static void Describe(Class<Spawner>& c) {
        c.Base<Component>();
        c.Field<&Spawner::nodes>();
    }

    List<Ref<Node>> nodes;
};

class TrackingTest : public ResourceTest {
protected:
    TrackingTest() {
        for (const std::string name : {"Red", "Blue"})
            Assets::Get().AddFile("Art/" + name + ".svg",
                                  R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)");
        // The index has to be registered before Init below reads it. Blue has no identifier here
        // and is reached only through the paint that uses it.
        Assets::Get().AddFile(AssetDataMgr::FileName,
                              R"({"t_id_to_Paths":{"red":"Art/Red.svg","paint":"Art/Paint.mat"}})");
        Assets::Get().AddFile("Art/Paint.mat", R"(<Material shader="Plain" _MainTex="Art/Blue"/>)");
        // The results are not kept, as the tests reach both managers through their singletons.
        New<AssetMgr>();
        New<AssetDataMgr>()->Init();
        config().useAssetMgr = true;
    }

    static Ref<BaseLoadInfo> Load(std::string_view path) { return _ResourceMgr::singleton()->ResourceLoad(path); }
    static void Unload(const Ref<BaseLoadInfo>& entry) { _ResourceMgr::singleton()->UnLoadResource(entry, true); }
    static bool IsTracked(const Ref<Object>& asset) { return !AssetMgr::singleton()->Find(asset).IsNull(); }

    /// A card with a red picture and a painted mesh, both of which have identifiers, and a picture that has none.
    Ref<Node> MakeCard() {
        Assets::Get().AddFile("Art/Card.xml", R"(
            <Node>
              <ResourceInfo/>
              <Node name="face" active="false"><Image sprite="Art/Red"/></Node>
              <Node name="body"><MeshRenderer material="Art/Paint"/></Node>
              <Node name="star"><Image sprite="UI/Skin/Icons/Star"/></Node>
            </Node>)");
        // This is the root of the template itself and not an instance, so tests can see what
        // unloading does to the kept tree.
        const Ref<Node> card = Assets::Get().Load<Template>("Art/Card")->root();
        const auto details = New<ResourceDetils>();
        // The details tie the picture and the paint to identifiers, through which the index gives
        // the path to load them from again. The star gets none and therefore stays untracked.
        details->Set(Assets::Get().Load<Sprite>("Art/Red"), "red");
        details->Set(Assets::Get().Load<Material>("Art/Paint"), "paint");
        card->Get<ResourceTypes::ResourceInfo>()->SetPathDetails(details);
        return card;
    }
};

TEST_F(TrackingTest, AnAssetIsFreedWithItsLastUserAndItsGroupAFrameLater) {
    const auto paint = Load("Art/Paint");
    const auto blue = Load("Art/Blue");
    // Weak references let the test see the assets go without keeping them alive itself.
    const Weak<Asset> material = paint->GetResObject();
    const Weak<Asset> texture = blue->GetResObject();

    Unload(paint);
    Step(2);
    EXPECT_TRUE(material) << "it goes together with its texture, which is in use";

    Unload(blue);
    // The last user has gone, but the group is only checked in the next frame.
    EXPECT_TRUE(texture);
    Step();
    EXPECT_FALSE(material);
    EXPECT_FALSE(texture);
}

TEST_F(TrackingTest, AGroupThatIsUsedAgainSurvivesItsCheck) {
    const auto first = Load("Art/Red");
    const Weak<Asset> texture = first->GetResObject();
    Unload(first);
    // The new use comes before the frame in which the group would be checked, so the check finds
    // it in use again.
    Load("Art/Red");
    Step(2);
    EXPECT_TRUE(IsTracked(texture));
}

TEST_F(TrackingTest, AKeptTemplateLosesItsAssetsAndGetsThemBackOnItsNextLoad) {
    const Ref<Node> card = MakeCard();
    const auto face = card->Find("face")->Get<Image>();
    const auto body = card->Find("body")->Get<MeshRenderer>();
    const auto star = card->Find("star")->Get<Image>();
    const Weak<Texture> red = face->sprite()->texture;
    const Weak<Texture> blue = body->sharedMaterial()->GetTexture(Material::MainTexture);

    const auto entry = Load("Art/Card");
    EXPECT_TRUE(IsTracked(red) && IsTracked(blue)) << "through owners that have a path";
    EXPECT_FALSE(IsTracked(star->sprite()));

    // The test still holds the tree, so the pictures can only go if the tree has stopped holding
    // them. The star has no path to come back from and has to stay.
    Unload(entry);
    Step();
    EXPECT_FALSE(red);
    EXPECT_FALSE(blue);
    EXPECT_TRUE(star->sprite());

    // Loading the template again fills the emptied fields through their identifiers. The
    // components found earlier are still the right ones, since the tree itself was kept.
    Load("Art/Card");
    EXPECT_EQ(face->sprite()->name, "Red");
    EXPECT_EQ(body->sharedMaterial()->GetTexture(Material::MainTexture)->name, "Blue");
    EXPECT_TRUE(IsTracked(face->sprite()->texture));
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(TrackingTest, AnInstanceKeepsWhatItShows) {
    const Ref<Node> card = MakeCard();
    const auto entry = Load("Art/Card");
    // The clone is made while the assets are loaded, so the later unloading empties the template
    // but not the instance.
    const Ref<Node> instance = card->Clone();
    Unload(entry);
    Step();
    EXPECT_TRUE(instance->Find("face")->Get<Image>()->sprite()->texture);
}

TEST_F(TrackingTest, ALostReferenceComesFromARegisteredAssetOrElseIsReported) {
    const Ref<Node> card = MakeCard();
    const auto face = card->Find("face")->Get<Image>();
    const Ref<Sprite> sprite = face->sprite();
    const auto manager = AssetMgr::singleton();
    // The first set registers the sprite, from which the second can restore the field that is
    // emptied below.
    const auto first = manager->makeRefsByAsset(card, "first");

    face->SetSprite(nullptr);
    const auto second = manager->makeRefsByAsset(card, "second");
    EXPECT_EQ(face->sprite(), sprite);
    EXPECT_FALSE(_ResourceMgr::singleton()->FindResourceInCache("Art/Red")) << "nothing was loaded for it";

    // The second set still uses the sprite, so it stays tracked until that one is released too.
    first->Release();
    Step();
    EXPECT_TRUE(IsTracked(sprite));
    second->Release();
    Step();
    // With both sets released, the paint has to be loaded again from its path, where it now meets
    // text that is no material.
    Assets::Get().AddFile("Art/Paint.mat", "damaged");
    manager->makeRefsByAsset(card, "third")->Release();
    log.ExpectError("cannot load");
    EXPECT_TRUE(
        log.Saw("asset not find resource:AssetFieldInfo:Paint,type:Material,pathDetil:Art/Paint.mat, t_id:paint"));
    EXPECT_TRUE(log.Saw("reload asset not find by pathDetil:"));
}

TEST_F(TrackingTest, DataAssetsAreFollowedThroughListsAndStructsButNotInCircles) {
    ClassOf<Album>();
    const auto album = New<Album>();
    const auto sequel = New<Album>();
    const auto picture = New<Texture>();
    const auto builtIn = New<Texture>();
    album->next = sequel;
    sequel->next = album;
    // The null is skipped and the built-in texture is left out because it is registered as a
    // default, so only the last picture of this shelf is held.
    sequel->shelves = {Shelf{}, Shelf{{nullptr, builtIn, picture}}};
    sequel->ignored = New<Texture>();
    AssetMgr::singleton()->RegDefaultAssert(builtIn);

    const auto set = AssetMgr::singleton()->makeRefsByAsset(album, "album");
    List<Ref<Asset>> held;
    for (const auto& record : set->allRefs())
        held.Add(record->asset);
    // Each album appears once although the two lead to each other, and the order is that of the
    // walk.
    EXPECT_EQ(held, (List<Ref<Asset>>{album, sequel, picture}));
    set->Release();
    // The albums hold each other by counted references, so neither would be freed unless one link
    // is cut.
    sequel->next = nullptr;
}

// The verbose line of a refresh names a tree by its root node's id and a plain asset by no id.
TEST_F(TrackingTest, TheVerboseRefreshLineGivesTheRootsIdAndNoneForAPlainAsset) {
    config().isOutPutResourceLog = true;
    std::vector<std::string> refreshes;
    const console::Listener listener([&](Severity, std::string_view line) {
        // The two spaces belong to the logged text; with one, no line would match.
        if (line.find("Refresh  imp") != std::string_view::npos)
            refreshes.emplace_back(line);
    });
    const Ref<Node> card = MakeCard();
    AssetMgr::singleton()->makeRefsByAsset(card, "card")->Release();
    const auto album = New<Album>();
    AssetMgr::singleton()->makeRefsByAsset(album, "album")->Release();
    EXPECT_THAT(refreshes,
                testing::ElementsAre(
                    testing::EndsWith(Format("AllResourceAssets.Refresh  imp :{0},id:{1}", tracking::NameOf(card),
                                             tracking::NumberOf(AllResourceAssets::MakeInstanceID(card)))),
                    testing::EndsWith(Format("AllResourceAssets.Refresh  imp :{0},id:", tracking::NameOf(album)))));
    Step();
}

TEST_F(TrackingTest, AnotherTreeIsOneDependency) {
    const Ref<Node> card = MakeCard();
    const Ref<Node> deck = Node::Create("deck");
    // The first node is a child of the deck and so part of its tree. The card is a tree of its own
    // and is listed twice: counting both would make 3 below instead of 2.
    deck->Add<Spawner>()->nodes = {Node::Create("own", deck), card, card};

    const auto set = AssetMgr::singleton()->makeRefsByAsset(deck, "deck");
    const auto record = card->Get<ResourceTypes::ResourceInfo>()->allResourceAssets();
    EXPECT_EQ(record->refCount(), 2) << "its component and the deck";
    EXPECT_TRUE(IsTracked(card->Find("face")->Get<Image>()->sprite()));

    set->Release();
    Step();
    // Releasing the deck takes back only its own count; the card's component keeps the record, so
    // the card's fields are not emptied.
    EXPECT_EQ(record->refCount(), 1);
    EXPECT_TRUE(card->Find("face")->Get<Image>()->sprite()) << "the deck may clone it at any time";
}

TEST_F(TrackingTest, TheIndexIsWrittenAsItIsReadAndMayBeDamaged) {
    const auto infos = New<AssetInfos>();
    infos->Add("a", "Old.svg");
    // Repeating the same pair is silent. Only the different path that follows is reported, and it
    // replaces the old one.
    infos->Add("a", "Old.svg");
    infos->Add("a", "New.svg");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("a,old path:Old.svg , new path:New.svg"));
    // With both folders the same, the saved index can be read back from the test's data folder.
    Device::Current().contentFolder = Device::Current().dataFolder();
    AssetDataMgr::Save(infos);
    EXPECT_EQ(File::ReadText(Path::Combine(Device::Current().dataFolder(), AssetDataMgr::FileName)),
              R"({"t_id_to_Paths":{"a":"New.svg"}})");

    EXPECT_EQ(AssetDataMgr::singleton()->find_path("red"), "Art/Red.svg");
    AssetDataMgr::singleton()->ClearSingleton();
    // A copy of the index could still be cached after its manager has gone, and Init would then
    // not meet the damaged text.
    _ResourceMgr::singleton()->UnLoadAllDelayResource();
    Assets::Get().AddFile(AssetDataMgr::FileName, "{");
    New<AssetDataMgr>()->Init();
    log.ExpectError(AssetDataMgr::FileName);
    EXPECT_TRUE(log.Saw("AssetDataMgr.Init RefrenceAssets/AssetDatas.bytes error"));
    // After a failed read the lookup gives an empty path, with nothing left over from the former
    // index.
    EXPECT_EQ(AssetDataMgr::singleton()->find_path("red"), "");
}

using LightmapTest = ResourceTest;

TEST_F(LightmapTest, SceneryBringsTheLightingThatWasRecorded) {
    const Ref<Node> scenery = Template::Parse(R"(
        <Node>
          <PrefabLightmapData><fogInfo fog="true"/></PrefabLightmapData>
          <Node name="sky"><MeshRenderer/></Node>
          <Node name="wall"><MeshRenderer/></Node>
        </Node>)")
                                  ->Instantiate();
    Lighting& lighting = Lighting::Current();
    EXPECT_FALSE(lighting.fog.fog) << "no renderer was recorded";

    lighting.lightmaps = {{New<Texture>(), nullptr, nullptr}};
    lighting.fog.fogDensity = 0.5f;
    // Only the wall points into the list of lightmaps, so it alone is recorded and the count below
    // is 1, without the sky.
    scenery->Find("wall")->Get<MeshRenderer>()->lightmapIndex = 0;
    scenery->Get<PrefabLightmapData>()->SaveLightmap();
    EXPECT_EQ(scenery->Get<PrefabLightmapData>()->m_RendererInfo.Count(), 1);
    // The wall carries no PrefabLightmapData itself, so the index has to be copied by this Clone.
    EXPECT_EQ(PrefabLightmapData::Clone(scenery->Find("wall"))->Get<MeshRenderer>()->lightmapIndex, 0);

    // The current lighting is emptied so that whatever the copy shows can only come from the
    // record.
    lighting.lightmaps.Clear();
    lighting.fog = {};
    const Ref<Node> copy = scenery->Clone();
    EXPECT_EQ(lighting.lightmaps.Count(), 1);
    EXPECT_EQ(lighting.fog.fogDensity, 0.5f);
    EXPECT_EQ(copy->Find("wall")->Get<MeshRenderer>()->lightmapIndex, 0);
    EXPECT_EQ(copy->Find("sky")->Get<MeshRenderer>()->lightmapIndex, MeshRenderer::NoLightmap);
}

} // namespace

} // namespace game
