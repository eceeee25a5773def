#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/scene/Camera.h"
#include "framework/time/TimeMgr.h"
#include "records/common/WebResource.h"
#include "resources/_ResourceMgr.h"
#include "resources/web/WebRequestResourceLoad.h"
#include "tests/ui/windows/WindowsTest.h"
#include "ui/core/Countdown.h"
#include "ui/core/NameLabel.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/screen/UIAdaptiveMgr.h"
#include "ui/text/ClientStringByID.h"

namespace game {
namespace {

using testing::ElementsAre;
using WidgetTest = WindowsTest;

constexpr const char* Coin = "UI/Skin/Icons/Coin";
constexpr const char* Gem = "UI/Skin/Icons/Gem";

TEST_F(WidgetTest, ClosingAWindowFreesAllItLoadedAndDropsWhatIsStillLoading) {
    Define("Cell", R"(<Node><UIItemWidget/><Image/></Node>)");
    const auto view = Show(Probed("A", R"(<Image name="Icon" rect="0 0 9 9"/>)"));
    const auto icon = At<Image>("Icon");
    const auto cell = view->AddWidget<UIItemWidget>("UI/Test/Cell", view->node());
    cell->LoadImage(At<Image>("Cell"), Coin);
    EXPECT_ERROR(view->AddWidget<View>("UI/Test/Cell", view->node()), NullReference);

    view->Close();
    SetPicture(icon, Gem);
    view->AddResourceAsync("UI/Skin/Icons/Star", trace.Adds("late"));
    trace.Take();
    Step(3);
    // What a late reply would do.
    SetPicture(icon, Coin);
    SetActive(icon, true);
    EXPECT_FALSE(view->AddGameInstance("UI/Test/Cell", nullptr));
    StepSeconds(config().res_catch_time + 1);

    EXPECT_EQ(trace.Take(), "A.destroy");
    for (const char* path : {"UI/Test/A", "UI/Test/Cell", Coin, Gem, "UI/Skin/Icons/Star"})
        EXPECT_FALSE(_ResourceMgr::singleton()->FindResourceInCache(path)) << path;
}

TEST_F(WidgetTest, DestroySkipsDestroyImp) {
    const auto plain = Node::Create("Plain")->Add<Probe>();
    plain->Destroy();
    Node::Create("Other")->Add<Probe>()->node()->Destroy();
    Step();
    EXPECT_FALSE(plain);
    EXPECT_EQ(trace.Take(), "Other.destroy");
}

TEST_F(WidgetTest, TheLatestPictureWinsAndTheColourComesBack) {
    OpenWith(R"(<Image name="Icon" rect="0 0 9 9" color="#f00"/>)");
    const auto icon = At<Image>("Icon");
    SetPicture(icon, Gem);
    Step(3);
    SetPicture(icon, Coin);
    EXPECT_EQ(icon->alpha(), 0);
    SetPicture(icon, Gem); // already loaded, so it ends first
    Step(3);
    EXPECT_EQ(icon->texture()->name, "Gem");
    EXPECT_EQ(icon->color(), Color(1, 0, 0));

    UIResourceMgr::singleton()->LoadIconImg(icon, "none");
    Step(3);
    EXPECT_EQ(icon->texture()->name, "Gem");
    EXPECT_EQ(icon->color(), Color(1, 0, 0));
}

// A picture that the window holds goes through the same request as one that loads, which for a held picture comes
// back at once: it shows in the image's own colour before the call returns.
TEST_F(WidgetTest, APictureTheWindowHoldsIsAskedForLikeAnyOther) {
    OpenWith(R"(<Image name="Icon" rect="0 0 9 9" color="#0f0"/>)");
    const auto icon = At<Image>("Icon");
    SetPicture(icon, Gem);
    EXPECT_EQ(icon->alpha(), 0) << "clear while it loads";
    Step(3);
    SetPicture(icon, Coin);
    Step(3);
    SetPicture(icon, Gem);
    EXPECT_EQ(icon->texture()->name, "Gem");
    EXPECT_EQ(icon->color(), Color(0, 1, 0));

    // A colour that the caller sets while the picture loads stays.
    SetPicture(icon, Coin);
    icon->SetColor(Color(0, 0, 1));
    Step(3);
    EXPECT_EQ(icon->texture()->name, "Coin");
    EXPECT_EQ(icon->color(), Color(0, 0, 1));
}

/// Counts the builds of its graphic's mesh.
struct MeshBuilds final : MeshModifier {
    void ModifyMesh(CanvasMesh& /*mesh*/) override { ++builds; }
    int builds = 0;
};

// A held picture's request ends before the call returns, and is still the image's latest: it wins over a load under
// way, leaves the image clear until that load is back, and leaves the colour it found. Its clear and its colour are
// one change of the image, meshed once, and none where the picture was shown already.
TEST_F(WidgetTest, AHeldPicturesRequestEndsAtOnceAndIsTheLatest) {
    OpenWith(R"(<Image name="Icon" rect="0 0 9 9" color="#0f0"/>)");
    const auto icon = At<Image>("Icon");
    const auto builds = icon->node()->Add<MeshBuilds>();
    SetPicture(icon, Gem);
    Step(3);
    const auto rebuilt = [&] { return std::exchange(builds->builds, 0); };
    rebuilt();

    SetPicture(icon, Gem);
    Step();
    EXPECT_EQ(rebuilt(), 0) << "the same picture again";

    // The coin loads; the gem, held, is asked for in the same frame and shows at once, clear until the coin is back.
    SetPicture(icon, Coin);
    SetPicture(icon, Gem);
    EXPECT_EQ(icon->texture()->name, "Gem");
    EXPECT_EQ(icon->alpha(), 0);
    Step(3);
    EXPECT_EQ(icon->texture()->name, "Gem");
    EXPECT_EQ(icon->color(), Color(0, 1, 0));

    // Both held now: the other picture is one build.
    rebuilt();
    SetPicture(icon, Coin);
    EXPECT_EQ(icon->texture()->name, "Coin");
    Step();
    EXPECT_EQ(rebuilt(), 1);

    // While the window holds a picture its sprite is kept: shown again, it is the one it had.
    const Weak<Sprite> coin = icon->sprite();
    SetPicture(icon, Gem);
    EXPECT_TRUE(coin);
    SetPicture(icon, Coin);
    EXPECT_EQ(icon->sprite(), coin.Lock());

    // A set that has let its pictures go holds none: the picture is asked for again, and shows once it is back.
    At<Image>("Icon")->node()->GetAbove<UIItemWidget>()->resources()->ClearAllInstanceAndResource();
    SetPicture(icon, Gem);
    Step(3);
    EXPECT_EQ(icon->texture()->name, "Gem");
    EXPECT_EQ(icon->color(), Color(0, 1, 0));
}

// A picture that the server names is hidden until it has come, also one of the package, which ends its load without
// a result, and is then shown: neither draws its empty area meanwhile, nor stays hidden for good.
TEST_F(WidgetTest, AWebPictureIsHiddenUntilItHasComeAndThenShown) {
    New<WebRequestResourceLoad>();
    Assets::Get().AddFile("UI/Dynamic/banner.svg", R"(<svg width="8" height="8"/>)");
    OpenWith(R"(<Image name="Banner" rect="0 0 9 9"><WWWImage disableOnStart="true"/></Image>
                <RawImage name="Poster" rect="0 0 9 9"><WWWImage disableOnStart="true"/></RawImage>)");
    const auto picture = New<WebResource>();
    picture->url = "banner";
    UIResourceMgr::singleton()->LoadWebImage(At<Image>("Banner"), picture);
    UIResourceMgr::singleton()->LoadWebRawImage(At<RawImage>("Poster"), picture);
    for (const char* name : {"Banner", "Poster"})
        EXPECT_FALSE(At<Graphic>(name)->enabled()) << name;
    Step(3);
    for (const char* name : {"Banner", "Poster"}) {
        EXPECT_TRUE(At<Graphic>(name)->enabled()) << name;
        ASSERT_TRUE(At<Graphic>(name)->texture()) << name;
        EXPECT_EQ(At<Graphic>(name)->texture()->name, "banner") << name;
    }
}

// An empty raw image would draw white while its picture loads: it is clear until the picture is there, then shows it
// in its own colour, and stays clear when none comes. One that shows a picture keeps it meanwhile.
TEST_F(WidgetTest, ARawImageIsClearUntilItsPictureHasCome) {
    Assets::Get().AddFile("UI/Dynamic/poster.svg", R"(<svg width="8" height="8"/>)");
    OpenWith(R"(<RawImage name="Poster" rect="0 0 9 9" color="#ffffffb0"/><RawImage name="Gone" rect="0 0 9 9"/>)");
    const Ref<RawImage> poster = At<RawImage>("Poster");
    SetPicture(poster, "UI/Dynamic/poster");
    SetPicture(At<RawImage>("Gone"), "UI/Dynamic/missing");
    EXPECT_EQ(poster->color().a, 0);
    EXPECT_EQ(At<RawImage>("Gone")->color().a, 0);
    Step(3);
    ASSERT_TRUE(poster->texture());
    EXPECT_EQ(poster->color(), Color(1, 1, 1, 0xb0 / 255.0f));
    EXPECT_EQ(At<RawImage>("Gone")->color().a, 0) << "no picture came";
    log.TakeErrors();
    log.TakeWarnings();

    SetPicture(poster, "UI/Dynamic/poster2");
    EXPECT_EQ(poster->color().a, 0xb0 / 255.0f) << "the old picture shows until the new one is there";
}

TEST_F(WidgetTest, ATapBesideATipClosesItAndStillReachesTheButton) {
    OpenWith(R"(<Image name="Go" rect="300 0 90 90"><Button/></Image>
                <Image name="Layer" anchors="fill"><PassClickEvent/><PassClickTipsRootItem tipsParents="#a #b"/>
                  <Node id="a"><TipsParentItemUI tipRootName="A" tipsRoot="."/></Node>
                  <Node id="b" size="420 50"><TipsParentItemUI tipRootName="B" tipsRoot="." limitWidth="true" maxWidth="300"/></Node>
                </Image>)");
    const auto tips = Node::FindInScene("Layer", Search::All)->Get<PassClickTipsRootItem>();
    const Vector2 button = *autopilot::TapPoint("Go");
    tips->ShowPassClickTips("A");
    At<Button>("Go")->onClick.Add(host, trace.Adds("click"));
    tips->showTipsEvent.Add(host, [&](auto name, auto type) { trace.Add(Format("{0}{1}", name, type)); });
    const Ref<Node> panel = tips->ShowPassClickTips("B");
    Step();
    EXPECT_EQ(panel->size().x, 300);
    TapAt(button);
    EXPECT_EQ(trace.Take(), "A1 B0 B1 click");
    EXPECT_FALSE(tips->ShowPassClickTips("C") || IsShown("Layer"));
}

TEST_F(WidgetTest, ShowWidgetsUsesTheEarlierOnesAgain) {
    Define("Row", R"(<Node><UIItemWidget/><Label/></Node>)");
    const auto view = OpenWith(R"(<Node name="Rows"/>)");
    const auto show = [&](const List<int>& numbers) {
        view->ShowWidgets<UIItemWidget>("UI/Test/Row", NodeAt("Rows"), numbers,
                                        [](UIItemWidget& row, int n) { SetText(row.node()->Get<Label>(), n); });
    };
    show({1, 2, 3});
    show({4, 5});
    EXPECT_THAT(TextsOf("Rows"), ElementsAre("4", "5"));
    EXPECT_EQ(NodeAt("Rows")->childCount(), 3);
    ClearChildren(NodeAt("Rows"));
    EXPECT_EQ(NodeAt("Rows")->childCount(), 0);
}

TEST_F(WidgetTest, TimersEndWithTheirTimeOrTheirWindow) {
    const auto view = OpenWith(R"(<Label name="Left" rect="0 0 9 9"/>)");
    Countdown::Start(At<Label>("Left"), TimeMgr::singleton()->Now().AddSeconds(100000), trace.Adds("replaced"));
    EXPECT_EQ(TextOf("Left"), "27:46:40");
    Countdown::Start(At<Label>("Left"), TimeMgr::singleton()->Now().AddSeconds(1.5), trace.Adds("end"));
    view->EverySecond(trace.Adds("tick"));
    StepSeconds(1.2);
    EXPECT_EQ(TextOf("Left"), "00:00:01");
    StepSeconds(1);
    view->Close();
    StepSeconds(3);
    EXPECT_EQ(trace.Take(), "tick tick end tick");
}

TEST(ClockTexts, PadToTwoDigitsAndRunHoursPastADay) {
    const std::pair<int64_t, const char*> digits[] = {{0, "00"}, {7, "07"}, {10, "10"}, {123, "123"}};
    for (const auto& [value, text] : digits)
        EXPECT_EQ(Countdown::TwoDigits(value), text) << value;
    EXPECT_EQ(Countdown::ClockText(0), "00:00:00");
    EXPECT_EQ(Countdown::ClockText(3599), "00:59:59");
    EXPECT_EQ(Countdown::ClockText(90061), "25:01:01");
}

TEST_F(WidgetTest, ALabelKeepsItsTextWhenTheTableHasNone) {
    OpenWith(R"(<Label name="Text" rect="0 0 9 9" text="own"><ClientStringByID mStringID="900001"/></Label>)");
    EXPECT_EQ(TextOf("Text"), "All");
    At<ClientStringByID>("Text")->SetID(99999999);
    EXPECT_EQ(TextOf("Text"), "All");
    EXPECT_TRUE(log.Saw("Screen1/Text not find string:99999999"));
}

TEST_F(WidgetTest, TheNameLabelIsTheLabelOfAChildNamedName) {
    OpenWith(R"(<Node name="Row"><Node><Label name="name" rect="0 0 9 9"/></Node></Node>
                <Node name="Bare"><Node name="name"/></Node>)");
    EXPECT_EQ(NameLabel(NodeAt("Row")), At<Label>("Row/name"));
    EXPECT_TRUE(NameLabel(NodeAt("Row")));
    EXPECT_FALSE(NameLabel(NodeAt("Bare")));
    EXPECT_FALSE(NameLabel(nullptr));
}

TEST_F(WidgetTest, AButtonIsBlockedUntilItsLastTweenEnds) {
    OpenWith(R"(<Node id="a"><UINodeFadeTween m_time="0.2"/></Node><Node id="b"><UINodeFadeTween m_time="0.6"/></Node>
                <Node name="Go"><Button/><UITweenBlock effectTweens="#a #b"/></Node>)");
    StepSeconds(0.4);
    EXPECT_FALSE(At<Button>("Go")->interactable());
    StepSeconds(0.4);
    EXPECT_TRUE(At<Button>("Go")->interactable());
}

TEST_F(WidgetTest, PanelsKeepClearOfACutOut) {
    auto side = ScreenOrientation::LandscapeLeft;
    host->Add<UIAdaptiveMgr>()->WatchCutOut([&] { return side; });
    OpenWith(R"(<Node name="Full"><AdaptiveGameObject/></Node><Node name="Gone"><AdaptiveGameObject/></Node>
                <Node name="Own" rect="100 20 800 600"><AdaptiveGameObject ScreenSize="false"/></Node>)");
    const auto place = [](const char* path) {
        return Format("{0} {1}", NodeAt(path)->anchoredPosition().x, NodeAt(path)->size().x);
    };
    EXPECT_EQ(place("Full") + ", " + place("Own"), "50 1230, 150 750");
    NodeAt("Gone")->DestroyNow();
    side = ScreenOrientation::LandscapeRight;
    backend.size = {1440, 720};
    Step(2);
    EXPECT_EQ(place("Full") + ", " + place("Own"), "0 1390, 100 750");
    UIAdaptiveMgr::singleton()->WatchCutOut({});
}

TEST_F(WidgetTest, ACameraWidensOnANarrowScreen) {
    backend.size = {1024, 768};
    OpenWith(R"(<Node name="Eye"><Camera/><UIScreenAutoStrench baseViewX="0.1"/></Node>)");
    EXPECT_NEAR(At<Camera>("Eye")->fieldOfView, 81.79, 0.01);
    backend.size = {2048, 768};
    Step();
    EXPECT_NEAR(At<Camera>("Eye")->fieldOfView, 60, 0.01);
    EXPECT_NEAR(At<Camera>("Eye")->viewport.x, 0.117, 0.001);
}

} // namespace
} // namespace game
