#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideTestManager.h"
#include "social/guide/api/IGuideLogic.h"
#include "social/guide/ui/GuideGameObject.h"
#include "social/guide/ui/GuideUI.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/social/guide/GuideTest.h"
#include "ui/loading/LoadingUI.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {
namespace {

using GuideEnum::BubbleType;
using std::tuple;

constexpr Vector2 EmptyCorner{40, 40};

MATCHER_P4(Covers, x, y, width, height, "") {
    const Rect area = ScreenRectOf(*ScreenUser::NodeAt(arg));
    *result_listener << Format("which covers {0} {1} {2} {3}", area.x, area.y, area.width, area.height);
    return std::abs(area.x - x) + std::abs(area.y - y) + std::abs(area.width - width) + std::abs(area.height - height) <
           1;
}

class GuideOverlayTest : public GuideTest {
protected:
    void Begin(const std::vector<NodeRow>& rows, std::string_view stage) {
        DefineNodes(rows);
        EnterGame();
        OpenStage(stage);
        manager()->StartGuide(1, 0);
        Step();
    }

    /// Shows an end-locked step at that target and closes its overlay as the manager does, while the step shows.
    void CloseWhileItShows(std::string_view stage) {
        Begin({{.id = 10, .target = "A", .next = 11, .endLockTip = 1}, {.id = 11, .target = "Later"}}, stage);
        UIMgr::singleton()->FindView<GuideUI>(GuideUI::UIName)->Close();
        Step();
        EXPECT_TRUE(IsShown("GuideUI/m_guideEndLock"));
        EXPECT_FALSE(IsShown("GuideUI/m_base"));
        EXPECT_FALSE(IsShown("GuideUI/arrowUp"));
        EXPECT_THAT("GuideUI/A", Covers(540, 310, 200, 100));
        EXPECT_THAT("GuideUI/Hole", Covers(540, 310, 200, 100));
        EXPECT_FALSE(CanTap("GuideUI/Hole"));
        EXPECT_FALSE(CanTap("Stage1/A"));
        TapAt({640, 360});
        EXPECT_EQ(Reports().Count(), 0) << "a tap on the target does not end the step";
    }
};

TEST_F(GuideOverlayTest, TheHoleAndTheCopyFollowTheTarget) {
    Begin({{.id = 10, .target = "A"}}, Target("A"));
    EXPECT_THAT("GuideUI/Hole", Covers(540, 310, 200, 100));
    EXPECT_THAT("GuideUI/top", Covers(0, 410, 1280, 310));
    EXPECT_THAT("GuideUI/left", Covers(0, 310, 540, 100));
    EXPECT_THAT("GuideUI/right", Covers(740, 310, 540, 100));
    EXPECT_THAT("GuideUI/bottom", Covers(0, 0, 1280, 310));
    EXPECT_THAT("GuideUI/m_upContent", Covers(585, 150, 289, 88));

    const Ref<Node> target = NodeAt("Stage1/A");
    target->SetPivot({0, 1});
    target->SetAnchoredPosition({400, 200});
    At<Label>("Stage1/A")->SetText("Changed");
    Node::Create("Badge", target);
    Step();
    EXPECT_THAT("GuideUI/Hole", Covers(1040, 460, 200, 100));
    EXPECT_THAT("GuideUI/A", Covers(1040, 460, 200, 100));
    EXPECT_THAT("GuideUI/m_upContent", Covers(900, 300, 289, 88)); // at the width less both offsets
    EXPECT_TRUE(IsShown("GuideUI/A/Badge"));

    At<Label>("Stage1/A")->SetText("Again");
    Step();
    EXPECT_EQ(TextOf("GuideUI/A"), "Again");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("GuideUI{0}", size.x));
    }
}

TEST_F(GuideOverlayTest, TheCopyLeavesTheRedPointWithTheTarget) {
    DefineNodes({{.id = 10, .target = "A"}});
    EnterGame();
    OpenStage(Target("A"));
    const Ref<Node> anchor = Node::Create("Dot", NodeAt("Stage1/A"));
    anchor->Add<RedPointParentID>()->SetID(7);

    manager()->StartGuide(1, 0);
    Tap("GuideUI/Hole");
    EXPECT_EQ(RedPointManager::singion()->GetPointParentID(PointType::None, 7), anchor);
}

// The copy is made again whenever the target has more or fewer parts on, and mirrored in place otherwise.
TEST_F(GuideOverlayTest, APartThatTheTargetSwitchesOnOrOffBringsAFreshCopy) {
    DefineNodes({{.id = 10, .target = "A"}});
    EnterGame();
    OpenStage(Target("A"));
    const Ref<Node> glow = Node::Create("Glow", NodeAt("Stage1/A"));
    glow->SetActive(false);
    manager()->StartGuide(1, 0);
    Step();
    EXPECT_FALSE(IsShown("GuideUI/A/Glow"));

    for (const bool on : {true, false}) {
        const Ref<Node> before = NodeAt("GuideUI/A");
        glow->SetActive(on);
        Step();
        EXPECT_FALSE(before) << "made again as the glow turned " << (on ? "on" : "off");
        EXPECT_EQ(IsShown("GuideUI/A/Glow"), on);
    }
    const Ref<Node> copy = NodeAt("GuideUI/A");
    At<Label>("Stage1/A")->SetText("Changed");
    Step();
    EXPECT_TRUE(copy);
    EXPECT_EQ(TextOf("GuideUI/A"), "Changed");
}

TEST_F(GuideOverlayTest, EveryLookShowsItsTextAndTakesItsTaps) {
    struct Look {
        UIType type;
        Direct direct;
    };
    const Look looks[] = {{UIType::Arrow, Direct::Down},       {UIType::Arrow, Direct::Left},
                          {UIType::Arrow, Direct::Right},      {UIType::Person, Direct::Up},
                          {UIType::Person, Direct::Right},     {UIType::PersonBeside, Direct::Up},
                          {UIType::PersonOpposite, Direct::Up}};
    std::vector<NodeRow> rows;
    for (int id = 10; const Look& look : looks) {
        rows.push_back({.id = id, .target = "A", .next = id + 1, .type = look.type, .direct = look.direct});
        ++id;
    }
    Begin(rows, Target("A"));
    CountClicks("Stage1/A");

    for (const NodeRow& row : rows) {
        EXPECT_THAT(TextsOf("GuideUI"), ElementsAre("A", Format("Text {0}", row.id)));
        EXPECT_TRUE(IsShown("GuideUI/Hole")) << "the frame: the figure's look leaves it as the arrow's had it";
        Screenshot(Format("GuideUI-{0}", row.id));
        WaitOutClickBlock();
        TapAt(EmptyCorner);
        if (row.type == UIType::Arrow)
            Tap("GuideUI/Hole");
    }
    EXPECT_EQ(Reports().size(), rows.size() + 1);
    EXPECT_EQ(clicks, 3);
}

// The figure's look shows no frame of its own, and keeps the one of the step before.
TEST_F(GuideOverlayTest, TheFiguresLookLeavesTheFrameAsTheStepBeforeHadIt) {
    Begin({{.id = 10, .target = "A", .next = 11, .type = UIType::Person},
           {.id = 11, .target = "A", .next = 12},
           {.id = 12, .target = "A", .type = UIType::Person}},
          Target("A"));
    EXPECT_FALSE(IsShown("GuideUI/Hole"));
    WaitOutClickBlock();
    TapAt(EmptyCorner);
    EXPECT_TRUE(IsShown("GuideUI/Hole"));
    Tap("GuideUI/Hole");
    EXPECT_THAT(TextsOf("GuideUI"), ElementsAre("A", "Text 12"));
    EXPECT_TRUE(IsShown("GuideUI/Hole"));
    EXPECT_THAT("GuideUI/Hole", Covers(540, 310, 200, 100));
}

// A step without an overlay hides the window and leaves the rest to the next step that shows.
TEST_F(GuideOverlayTest, AStepWithoutAnOverlayKeepsTheCopyUntilAStepShows) {
    Begin({{.id = 10, .target = "A", .next = 11},
           {.id = 11, .next = 12, .type = UIType::None},
           {.id = 12, .target = "A"}},
          Target("A"));
    const Ref<GuideUI> overlay = UIMgr::singleton()->FindView<GuideUI>(GuideUI::UIName);
    overlay->SetGuideData(manager()->GetGuide(1, 1));
    Step();
    EXPECT_FALSE(overlay->node()->active());
    EXPECT_TRUE(overlay->node()->FindBelow("A")) << "the copy of the step before";
    overlay->SetGuideData(manager()->GetGuide(1, 2));
    Step();
    EXPECT_THAT(TextsOf("GuideUI"), ElementsAre("A", "Text 12")) << "one copy";
}

// Near the edges the words of an arrow move to the left edge, or to the screen's width less both offsets of the layout
// (325 and 55): those of the up arrow when its tip is nearer the right edge than the big offset, those of the down
// arrow than the small one. Elsewhere they stay where the layout has them.
TEST_F(GuideOverlayTest, TheWordsOfAnArrowMoveOnlyNearTheEdges) {
    struct Case {
        Direct direct;
        float tip, left;
    };
    const Case cases[] = {{Direct::Up, 30, 0},      {Direct::Up, 640, 585}, {Direct::Up, 900, 845},
                          {Direct::Up, 1100, 900},  {Direct::Down, 100, 0}, {Direct::Down, 1100, 775},
                          {Direct::Down, 1250, 900}};
    std::vector<NodeRow> rows;
    std::string targets;
    for (int id = 10; const Case& c : cases) {
        const std::string name = Format("A{0}", id);
        rows.push_back({.id = id, .target = name, .next = id + 1, .direct = c.direct});
        targets += Target(name, Format("{0} 0", c.tip - 640));
        ++id;
    }
    Begin(rows, targets);
    for (const Case& c : cases) {
        const std::string panel = c.direct == Direct::Up ? "GuideUI/m_upContent" : "GuideUI/m_downContent";
        Step(2);
        EXPECT_NEAR(ScreenRectOf(*NodeAt(panel)).x, c.left, 0.5) << panel << " at " << c.tip;
        Tap("GuideUI/Hole");
    }
}

TEST_F(GuideOverlayTest, AMarkerMayAskForTheTapFromAnywhere) {
    Begin({{.id = 10, .target = "A", .type = UIType::Person}}, Target("A", "0 0", R"(m_maskEvent="true")"));
    CountClicks("Stage1/A");
    TapAt(EmptyCorner);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuideOverlayTest, AMaskedTapOnAMarkerThatTakesNoClicksReachesWhatLiesUnderThePointer) {
    const std::string plain = R"(<Image name="A" rect="0 0 200 100">
                                   <GuideGameObject m_onlyName="A" m_maskEvent="true"/>
                                 </Image>)";
    Begin({{.id = 10, .target = "A", .type = UIType::Person}}, plain + Target("B", "-600 -320"));
    CountClicks("Stage1/B");
    TapAt(EmptyCorner);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuideOverlayTest, ABorrowedTargetGoesBackUnharmed) {
    Begin({{.id = 10, .target = "A"}}, Target("A", "100 50", R"(m_uiType="0")") + Target("B", "-300 0"));
    EXPECT_FALSE(IsShown("Stage1/A"));
    EXPECT_THAT("GuideUI/A", Covers(640, 360, 200, 100));
    EXPECT_THAT("GuideUI/Hole", Covers(640, 360, 200, 100));
    NodeAt("GuideUI/A")->SetLocalScale({0.5f, 0.5f, 1}); // a feature's tween, cut short when the step ends

    manager()->EndGuide();
    Step(2);
    EXPECT_THAT("Stage1/A", Covers(640, 360, 200, 100));
    EXPECT_EQ(NodeAt("Stage1/A")->localScale(), Vector3(1, 1, 1));
    EXPECT_LT(NodeAt("Stage1/A")->siblingIndex(), NodeAt("Stage1/B")->siblingIndex());
    EXPECT_TRUE(manager()->FindGuideGameObject("A"));
}

TEST_F(GuideOverlayTest, ABorrowedTargetDoesNotOutliveTheStepIfItsWindowHasClosed) {
    Begin({{.id = 10, .target = "A", .next = 11}, {.id = 11, .target = "Later"}},
          Target("A", "0 0", R"(m_uiType="0")"));
    NodeAt("Stage1")->Get<View>()->Close();
    Step(3);
    Tap("GuideUI/Hole");
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0)));
    EXPECT_FALSE(manager()->FindGuideGameObjectHave("A"));
}

TEST_F(GuideOverlayTest, TheEndLockHoldsThePlayerForAWhile) {
    SetTable("guideNodeTip", "id|guideLockTime|showTime\n1|2|3\n");
    Begin({{.id = 10, .target = "A", .next = 11, .endLockTip = 1}, {.id = 11, .target = "Later"}}, Target("A"));
    Tap("GuideUI/Hole");
    EXPECT_FALSE(CanTap("Stage1/A"));
    // The dark base and the arrow go; the frame stays, under the lock.
    EXPECT_FALSE(IsShown("GuideUI/m_base"));
    EXPECT_FALSE(IsShown("GuideUI/arrowUp"));
    EXPECT_THAT("GuideUI/Hole", Covers(540, 310, 200, 100));
    EXPECT_FALSE(CanTap("GuideUI/Hole"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("GuideEndLock{0}", size.x));
    }
    backend.size = {1280, 720};
    Tap("GuideUI/m_guideEndLock");
    EXPECT_EQ(TextOf("GuideTipUI"), "Just a moment, we are not done yet.");
    Screenshot("GuideTipUI");

    StepSeconds(1.5);
    EXPECT_TRUE(CanTap("Stage1/A"));
    EXPECT_TRUE(IsOpen("GuideTipUI"));
    StepSeconds(1.5);
    EXPECT_FALSE(IsOpen("GuideTipUI"));
}

TEST_F(GuideOverlayTest, TheNextStepEndsTheEndLock) {
    Begin({{.id = 10, .target = "A", .next = 11, .endLockTip = 1}, {.id = 11, .target = "Later"}}, Target("A"));
    Tap("GuideUI/Hole");
    Tap("GuideUI/m_guideEndLock");
    OpenStage(Target("Later"));
    EXPECT_FALSE(IsOpen("GuideTipUI"));
    const Ref<Node> overlay = NodeAt("GuideUI");
    StepSeconds(3);
    EXPECT_TRUE(overlay);
    EXPECT_TRUE(CanTap("GuideUI/Hole"));
}

TEST_F(GuideOverlayTest, TheEndOfTheLineEndsTheEndLock) {
    SetTable("guideNodeTip", "id|guideLockTime|showTime\n1|60|1\n");
    Begin({{.id = 10, .target = "A", .next = 11, .endLockTip = 1}, {.id = 11, .target = "Later"}},
          Target("A") + Target("B", "300 0"));
    Tap("GuideUI/Hole");
    EXPECT_FALSE(CanTap("Stage1/B"));

    gate.Push(IGuideClient::GuideData, -1, 0, false);
    StepSeconds(1); // of the lock's sixty
    EXPECT_FALSE(IsOpen("GuideUI"));
    EXPECT_TRUE(CanTap("Stage1/B"));
}

// A step that the manager closes while it shows, as it does when another guide starts whose step cannot show yet,
// keeps its copy or borrowed target and its frame under the lock, until the next step shows.
TEST_F(GuideOverlayTest, AStepClosedWhileItShowsKeepsItsCopyUnderTheLock) {
    CloseWhileItShows(Target("A"));
    OpenStage(Target("Later"));
    manager()->StartGuide(1, 1);
    Step();
    EXPECT_FALSE(IsShown("GuideUI/A"));
    EXPECT_TRUE(CanTap("GuideUI/Hole"));
}

TEST_F(GuideOverlayTest, AStepClosedWhileItShowsKeepsItsBorrowedTargetUnderTheLock) {
    CloseWhileItShows(Target("A", "0 0", R"(m_uiType="0")"));
    EXPECT_FALSE(IsShown("Stage1/A"));
    OpenStage(Target("Later"));
    manager()->StartGuide(1, 1);
    Step();
    EXPECT_FALSE(IsShown("GuideUI/A"));
    EXPECT_TRUE(IsShown("Stage1/A")) << "back in its window";
}

// A step without an overlay leaves the window hidden; closing it enters the lock all the same, which blocks nothing
// there, and the next step shows on the same window.
TEST_F(GuideOverlayTest, AHiddenOverlayEntersTheEndLockToo) {
    Begin({{.id = 10, .next = 11, .type = UIType::None, .endLockTip = 1}, {.id = 11, .target = "Later"}}, Target("A"));
    const Ref<GuideUI> overlay = UIMgr::singleton()->FindView<GuideUI>(GuideUI::UIName);
    ASSERT_TRUE(overlay);
    ASSERT_FALSE(overlay->node()->active());
    overlay->Close();
    StepSeconds(3);
    EXPECT_TRUE(overlay->window()->hasOpen());
    EXPECT_TRUE(overlay->node()->FindBelow("m_guideEndLock")->active());
    EXPECT_TRUE(CanTap("Stage1/A"));

    OpenStage(Target("Later"));
    manager()->StartGuide(1, 1);
    Step();
    EXPECT_EQ(UIMgr::singleton()->FindView<GuideUI>(GuideUI::UIName), overlay);
    EXPECT_FALSE(IsShown("GuideUI/m_guideEndLock"));
    EXPECT_TRUE(CanTap("GuideUI/Hole"));
}

// A step without an overlay that comes during the lock, as one that waited for its trigger, hides the window and
// leaves the lock, its tip and what it covers as they were; the next step that shows ends it.
TEST_F(GuideOverlayTest, AStepWithoutAnOverlayLeavesTheEndLockAsItIs) {
    SetTable("guideTrigger", "id|triggerType|params\n1|1|1#3#2\n");
    SetTable("guideNodeTip", "id|guideLockTime|showTime\n1|2|0\n");
    Begin({{.id = 10, .target = "A", .next = 11, .endLockTip = 1},
           {.id = 11, .next = 12, .type = UIType::None, .trigger = 1},
           {.id = 12, .target = "A"}},
          Target("A"));
    const Ref<GuideUI> overlay = UIMgr::singleton()->FindView<GuideUI>(GuideUI::UIName);
    Tap("GuideUI/Hole");
    StepSeconds(0.5);
    Tap("GuideUI/m_guideEndLock");
    ASSERT_TRUE(IsOpen("GuideTipUI"));

    ASSERT_TRUE(manager()->DoTrigger(GuideEnum::TriggerType::BattleRound, {1, 3, 2}));
    Step(2);
    EXPECT_FALSE(overlay->node()->active()) << "the step shows no overlay";
    EXPECT_TRUE(overlay->node()->FindBelow("m_guideEndLock")->active());
    EXPECT_TRUE(overlay->node()->FindBelow("Hole")->active()) << "the frame, under the lock";
    EXPECT_TRUE(IsOpen("GuideTipUI")) << "the tip that a tap on the lock opened";

    overlay->SetGuideData(manager()->GetGuide(1, 2));
    Step();
    EXPECT_FALSE(IsShown("GuideUI/m_guideEndLock"));
    EXPECT_FALSE(IsOpen("GuideTipUI"));
    EXPECT_TRUE(CanTap("GuideUI/Hole"));
}

// Without its tip's row the end lock has no time: it blocks the screen until the next step shows.
TEST_F(GuideOverlayTest, WithoutItsRowTheEndLockHoldsUntilTheNextStep) {
    Begin({{.id = 10, .target = "A", .next = 11, .endLockTip = 77}, {.id = 11, .target = "Later"}}, Target("A"));
    Tap("GuideUI/Hole");
    StepSeconds(5);
    EXPECT_TRUE(IsShown("GuideUI/m_guideEndLock"));
    EXPECT_FALSE(CanTap("Stage1/A"));
    GetPlayerLogic<IGuideClientLogic>()->OpenGuideTipUI(77);
    EXPECT_FALSE(IsOpen("GuideTipUI"));

    OpenStage(Target("Later"));
    EXPECT_FALSE(IsShown("GuideUI/m_guideEndLock"));
    EXPECT_TRUE(CanTap("GuideUI/Hole"));
}

TEST_F(GuideOverlayTest, ATargetCountsOnlyInTheTopWindowAndUnderItsFirstName) {
    DefineNodes({{.id = 10, .target = "A"}});
    EnterGame();
    OpenStage(Target("A") + Target("B", "0 200", R"(m_cover="true")") +
              R"(<Node rect="0 0 9 9"><GuideGameObject/></Node>)");
    const Ref<View> second = OpenStage(Target("A") + Target("B"));
    EXPECT_EQ(manager()->FindGuideGameObject("A")->node(), NodeAt("Stage1/A"));
    EXPECT_EQ(manager()->FindGuideGameObject("B")->node(), NodeAt("Stage2/B"));
    EXPECT_FALSE(manager()->FindGuideGameObject(""));
    EXPECT_FALSE(manager()->StartGuide(1, 0));

    second->Close();
    Step(4);
    EXPECT_EQ(manager()->FindGuideGameObject("B")->node(), NodeAt("Stage1/B"));
    EXPECT_TRUE(IsOpen("GuideUI"));
}

TEST_F(GuideOverlayTest, PlaceholdersStandWhereTheCellsOfAGridWillBe) {
    Begin({{.id = 10, .target = "Second"}}, R"(<Node name="Cells" size="400 200">
                                                 <GridLayout cellSize="100 100" spacing="0 0"/>
                                                 <GuideDynamicGameObject m_onlyNames="First; Second"/>
                                               </Node>)");
    EXPECT_EQ(autopilot::FindAll("Guide_Cells").Count(), 1);
    EXPECT_THAT("GuideUI/Hole", Covers(540, 360, 100, 100));

    const Ref<View> stage = NodeAt("Stage1")->Get<View>();
    for (const char* name : {"Cell1", "Cell2"})
        stage->AddGameInstance("UI/Skin/Button", NodeAt("Cells"))->SetName(name);
    CountClicks("Cell2");
    Tap("GuideUI/Hole");
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuideOverlayTest, AFeaturesBubbleComesBackWithItsTargetUntilItIsRemoved) {
    EnterGame();
    const Ref<View> stage = OpenStage(Target("A"));
    manager()->AddGuideBubble(BubbleType::Shop, "A", "First", Direct::Up);
    manager()->AddGuideBubble(BubbleType::Shop, "A", "Second", Direct::Up);
    manager()->AddGuideBubble(BubbleType::DXC, "A", "Other", Direct::Left);
    Tap("A");
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("First", "Other"));
    Screenshot("GuideBubbles");

    stage->Close();
    Step(3);
    EXPECT_FALSE(IsOpen("GuideUI1"));
    OpenStage(Target("A"));
    manager()->RemoveGuideBubble(BubbleType::DXC);
    Step(2);
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("First"));
    EXPECT_EQ(gate.CountOf(IGuideServer::GuideBubblesOver), 0);
}

// A bubble is drawn by a camera of its target's depth, so that a window over the target's is drawn over the bubble
// too; the bubble shows its frame around the target.
TEST_F(GuideOverlayTest, ABubbleIsDrawnAtItsTargetsDepth) {
    EnterGame();
    const Ref<View> stage = OpenStage(Target("A"));
    manager()->AddGuideBubble(BubbleType::Shop, "A", "First", Direct::Up);
    Step(2);
    const Ref<Camera> bubble = UIMgr::singleton()->Find("GuideUI1")->view()->canvas()->camera();
    EXPECT_EQ(bubble->depth(), stage->canvas()->camera()->depth());
    EXPECT_TRUE(IsShown("GuideUI1/Hole"));

    Assets::Get().AddFile("UI/Test/Cover.xml", R"(<Node><Canvas/><View/></Node>)");
    UIMgr::singleton()->RegUI(UIConfig("Cover", "UI/Test/Cover").MakeFullScreen());
    const Ref<View> cover = UIMgr::singleton()->Open("Cover");
    Step(3);
    EXPECT_TRUE(Engine::Current().cameras().Contains(bubble)) << "its camera goes on as it is";
    EXPECT_LT(bubble->depth(), cover->canvas()->camera()->depth());

    cover->Close();
    Step(3);
    EXPECT_EQ(bubble->depth(), stage->canvas()->camera()->depth());
    // Of the cameras of one depth, the bubble's is drawn after its target's, which came on again as the cover went.
    const List<Ref<Camera>>& cameras = Engine::Current().cameras();
    EXPECT_GT(cameras.IndexOf(bubble), cameras.IndexOf(stage->canvas()->camera()));
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("First"));
}

// Whether a window takes the screen is asked again only as the windows change: a bubble that waits for the screen shows
// in the next frame once the window that took it is gone, however it went, and waits again for the next one.
TEST_F(GuideOverlayTest, ABubbleWaitingForTheScreenShowsOnceWhatTookItIsGone) {
    EnterGame();
    OpenStage(Target("A"));
    const Ref<UILoadingMgr> loading = UILoadingMgr::singleton();
    const auto framesUntilShown = [this] {
        int frames = 0;
        for (; frames < 30 && !IsOpen("GuideUI1"); ++frames)
            Step();
        return frames;
    };
    const struct {
        const char* how;
        std::function<void()> end;
    } cases[] = {
        {"closed", [&] { loading->CloseLoading(); }},
        {"its view destroyed", [] { UIMgr::singleton()->FindView<LoadingUI>()->node()->DestroyNow(); }},
    };
    for (const auto& [how, end] : cases) {
        loading->Open(LoadingEnum::Simple);
        manager()->AddGuideBubble(BubbleType::Shop, "A", "First", Direct::Up);
        Step(3);
        EXPECT_FALSE(IsOpen("GuideUI1")) << how;
        end();
        EXPECT_EQ(framesUntilShown(), 1) << how;
        EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("First")) << how;
        manager()->RemoveGuideBubble(BubbleType::Shop);
        Step(3);
        ASSERT_FALSE(IsOpen("GuideUI1")) << how;
    }
}

TEST_F(GuideOverlayTest, ATableBubbleEndsWhenItsConditionsHold) {
    DefineNodes({{.id = 55, .target = "A", .bubble = true},
                 {.id = 56, .target = "A", .bubble = true, .endCondition = SharedOnce}});
    saved->bubbles = {{55, false}, {56, true}, {57, true}};
    EnterGame();
    OpenStage(Target("A"));
    Step(2);
    EXPECT_THAT(gate.CallsOf(IGuideServer::GuideBubblesOver), ElementsAre(tuple(55)));
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("Text 56"));

    server.Get<standin::StatisticsAnswers>()->Add(ShareCounter);
    Step(2);
    EXPECT_THAT(gate.CallsOf(IGuideServer::GuideBubblesOver), ElementsAre(tuple(55), tuple(56)));
    EXPECT_FALSE(IsOpen("GuideUI1"));
}

// A bubble whose row names an end lock, ended while a step of the line runs, enters the lock as the line's window does:
// the lock hides the four layouts and the dark base, and the bubble stays under it until the lock's time is over.
TEST_F(GuideOverlayTest, ABubbleStaysUnderTheEndLock) {
    SetTable("guideNodeTip", "id|guideLockTime|showTime\n1|2|3\n");
    DefineNodes({{.id = 10, .target = "Later"},
                 {.id = 55, .target = "A", .endLockTip = 1, .bubble = true, .endCondition = SharedOnce}});
    saved->bubbles = {{55, true}};
    EnterGame();
    OpenStage(Target("A"));
    // The waiting step stands for any under the bubble. A login's count would skip it after 30 frames, and the frames
    // that settling runs count there, as many as a loaded machine takes: it waits as a step begun after the login.
    manager()->inLogin = false;
    manager()->StartGuide(1, 0);
    Step(2);
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("Text 55"));

    server.Get<standin::StatisticsAnswers>()->Add(ShareCounter);
    Step(2);
    EXPECT_THAT(gate.CallsOf(IGuideServer::GuideBubblesOver), ElementsAre(tuple(55)));
    EXPECT_TRUE(IsShown("GuideUI1/m_guideEndLock"));
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("Text 55"));
    EXPECT_TRUE(IsShown("GuideUI1/bubbleUp"));
    EXPECT_TRUE(CanTap("Stage1/A")) << "a bubble takes no taps, its lock neither";
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("GuideBubbleEndLock{0}", size.x));
    }

    StepSeconds(2.1);
    EXPECT_FALSE(IsOpen("GuideUI1"));
}

TEST_F(GuideOverlayTest, TheAutomaticPlayerClicksLowEveryThreeSeconds) {
    DefineNodes({{.id = 10, .target = "Tall", .next = 11}, {.id = 11, .target = "A"}});
    EnterGame();
    OpenStage(Target("A", "-300 0") + Target("Tall", "100 -50"));
    NodeAt("Tall")->SetSize({20, 230});

    GuideTestManager::singion()->StartTest(1, true);
    StepSeconds(2.9);
    EXPECT_TRUE(Reports().IsEmpty());
    StepSeconds(3.5); // the second click misses the smaller target
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0)));
}

} // namespace
} // namespace game::guide
