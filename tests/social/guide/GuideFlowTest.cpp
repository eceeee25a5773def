/*
 * Plays guides from their tables through to the reports that reach the server. A guide is a chain
 * of nodes, each a step, and a jump leads from its last step to the next guide. The tests define
 * the nodes before the client starts, open a stage with the targets, and then start a step by hand
 * or let pushed or saved progress do it. The manager decides frame by frame whether a waiting step
 * can begin, so most checks come after a step of frames. A report of -1 stands for the end of the
 * line.
 */
#include "engine/input/PointerDispatcher.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/plugins/FeaturePlugin.h"
#include "social/guide/Tables.h"
#include "social/guide/api/IGuideLogic.h"
#include "social/talk/api/Windows.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/social/guide/GuideTest.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/loading/LoadingUI.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {
namespace {

using GuideEnum::EventType;
using GuideEnum::TriggerType;
using std::tuple;

using GuideFlowTest = GuideTest;

// Guide 1 runs 10, 11 and stops because 11 leads back to 10; guide 2 stops at 20 because 99 has no
// row. The jumps behave alike: 1 leads to 2, and 2 leads back to 1, which ends the line. Guides 3
// and 4 exist but are not on it.
TEST_F(GuideFlowTest, ChainsEndAtAMissingOrRepeatedId) {
    DefineNodes({{.id = 10, .next = 11},
                 {.id = 11, .next = 10, .jump = 2},
                 {.id = 20, .next = 99, .jump = 1},
                 {.id = 30},
                 {.id = 40, .jump = 9},
                 {.id = 55, .bubble = true}});
    StartClient();
    const auto guides = guide_Table::singleton();
    EXPECT_EQ(guides->guideIDs, List({1, 2}));
    EXPECT_EQ(guides->GetGuideIndex(3), -1);
    EXPECT_EQ(guideNode_Table::singleton()->GetBubbleIDs().Keys(), List({55}));

    // Flattens the result for comparison, with 0 in place of a missing row.
    const auto after = [&](int id, int step) {
        const guide_Table::Step next = guides->GetNextStepGuideNode(id, step);
        return tuple(next.id, next.step, next.row ? next.row->id : 0);
    };
    // Within the chain the step goes up by one. After the last step the jump takes over and the
    // count starts again at 0.
    EXPECT_EQ(after(1, 0), tuple(1, 1, 11));
    EXPECT_EQ(after(1, 1), tuple(2, 0, 20));
    // Guide 1 has steps 0 and 1, so there is nothing to follow a step 2.
    EXPECT_EQ(after(1, 2), tuple(0, 0, 0));
    // The two dead ends differ: a guide without a jump gives -1, the end of the line, while a jump
    // to the unknown guide 9 gives 0.
    EXPECT_EQ(after(3, 0), tuple(-1, 0, 0));
    EXPECT_EQ(after(4, 0), tuple(0, 0, 0));
}

// Guide 1 has three steps, on the targets A, B and C, and jumps to guide 2 with its single step on
// A. Guide 3 lies outside the line and points at a target that no stage here has, so it is sure to
// get stuck.
class ThreeStepsTest : public GuideTest {
protected:
    ThreeStepsTest() {
        DefineNodes({{.id = 10, .target = "A", .next = 11},
                     {.id = 11, .target = "B", .next = 12},
                     {.id = 12, .target = "C", .jump = 2},
                     {.id = 20, .target = "A"},
                     {.id = 30, .target = "Nowhere"}});
    }

    /// A frame under the connecting screen, which starts the count of a stuck step again.
    void PauseTheCount() {
        const auto pause = ConnectingUIMgr::singleton()->Open();
        Step();
        pause->Dispose();
    }

    /// The manager's frames until `done`, stepped by hand (at most 2,000).
    static int FramesUntil(const std::function<bool()>& done) {
        // The condition is checked before each frame, so the result is the number of updates it
        // took. A result of 2,000 means that it never came true.
        int frames = 0;
        for (; !done() && frames < 2000; ++frames)
            manager()->Update();
        return frames;
    }

    // The targets are opened before the progress arrives, so the resumed step finds its target at
    // once.
    void ResumeAt(int id, int step) {
        EnterGame();
        OpenTargets();
        gate.Push(IGuideClient::GuideData, id, step, true);
        Settle();
    }

    void OpenTargets() { OpenStage(Target("A", "-300 0") + Target("B") + Target("C", "300 0")); }
};

TEST_F(ThreeStepsTest, ALoginResumesAfterTheSavedStep) {
    ResumeAt(1, 1);
    // Step 1 was saved as done, so play goes on with step 2, which is node 12.
    EXPECT_THAT(TextsOf("GuideUI/arrows"), ElementsAre("Text 12"));
    EXPECT_TRUE(Reports().IsEmpty());

    EXPECT_EQ(manager()->GetGuideStatus(1), Status::Over); // already during its last step
    EXPECT_EQ(manager()->GetGuideStatus(1, 1), Status::Over);
    EXPECT_EQ(manager()->GetGuideStatus(1, 2), Status::Doing);
    EXPECT_EQ(manager()->GetGuideStatus(2), Status::NoStart);
    EXPECT_EQ(manager()->GetGuideStatus(3), Status::Over); // outside the line

    Tap("GuideUI/Hole");
    // Tapping the target ends the last step: it is reported, and the jump begins guide 2.
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 2)));
    EXPECT_EQ(manager()->GetGuideStatus(2, 0), Status::Doing);

    // Progress of -1 says that the line is finished, which takes down the step that is showing.
    gate.Push(IGuideClient::GuideData, -1, 0, false);
    Step(2);
    EXPECT_FALSE(IsOpen("GuideUI"));
}

TEST_F(ThreeStepsTest, ASavedFirstStepIsPlayedAgain) {
    // Step 0 is the exception to resuming after the saved step: it starts over instead of going on
    // to step 1.
    ResumeAt(1, 0);
    EXPECT_EQ(manager()->GetGuideStatus(1, 0), Status::Doing);
    EXPECT_EQ(manager()->GetGuideStatus(1), Status::Doing);
}

// A login marks the count as the login's: a step stuck from the first frame of its check is skipped after 30 frames,
// without asking. Later a stuck step is counted to 1,000 frames, and only offered the skip.
TEST_F(ThreeStepsTest, AMissingTargetSkipsTheGuideAfterALoginAndLaterOnlyOffersThat) {
    // Step 1 of guide 1 is done, so step 2 waits for target C, and no stage is open to offer it.
    saved->guideId = saved->step = 1;
    EnterGame();
    PauseTheCount();
    // The frame under the connecting screen has just cleared this flag, so it is set again to get
    // the short count.
    manager()->inLogin = true; // as a login that shows no connecting screen leaves it
    EXPECT_EQ(FramesUntil([] { return manager()->GetGuideStatus(2, 0) != Status::NoStart; }), 30);
    EXPECT_FALSE(IsOpen("GuideJumpUI"));
    // The skip has moved on to guide 2, which is itself waiting for target A and begins once the
    // stage is there.
    OpenTargets();
    EXPECT_EQ(manager()->GetGuideStatus(2, 0), Status::Doing);

    // The login's count is over by now, so the step on the missing target has to go the full 1,000
    // frames.
    gate.Push(IGuideClient::StartGuide, 3, 0);
    Settle();
    PauseTheCount();
    EXPECT_EQ(FramesUntil([] { return IsOpen("GuideJumpUI"); }), 1000);
    EXPECT_TRUE(Reports().IsEmpty());

    Screenshot("GuideJumpUI");
    Tap("GuideJumpUI/Skip");
    // Guide 3 has no jump, so skipping it ends the line.
    EXPECT_THAT(Reports(), ElementsAre(tuple(-1, 0)));
    EXPECT_FALSE(IsOpen("GuideJumpUI"));
}

// The connecting screen blocks a step: a frame under it is no stuck frame, and it ends the login's count. A step still
// stuck once a slow call of the login has come back is counted as any other, and only offered the skip.
TEST_F(ThreeStepsTest, AStuckStepAfterTheConnectingScreenOnlyOffersTheSkip) {
    saved->guideId = saved->step = 1;
    StartClient();
    // Opened before the login, so that the login's own frames already pass under the screen.
    const auto slowReply = ConnectingUIMgr::singleton()->Open();
    EnterGame();
    // More than the 30 frames after which a login would skip the step, had these been counted.
    Step(40);
    EXPECT_FALSE(manager()->inLogin);
    slowReply->Dispose();
    // Another opener still holding the screen would keep the count below from running.
    ASSERT_FALSE(IsOpen(ConnectingUI::UIName));

    EXPECT_EQ(FramesUntil([] { return IsOpen("GuideJumpUI"); }), 1000);
    // The offer alone skips nothing: guide 2 begins after the tap.
    EXPECT_EQ(manager()->GetGuideStatus(2, 0), Status::NoStart);
    EXPECT_TRUE(Reports().IsEmpty());
    Tap("GuideJumpUI/Skip");
    OpenTargets();
    EXPECT_EQ(manager()->GetGuideStatus(2, 0), Status::Doing);
}

TEST_F(ThreeStepsTest, TheSixthStartOfAStepOffersTheSkip) {
    EnterGame();
    OpenTargets();
    for (int start = 1; start <= 6; ++start) {
        // Checked ahead of each start, so the last check shows that five starts bring no offer;
        // the tap after the loop needs the sixth to have made one.
        EXPECT_FALSE(IsOpen("GuideJumpUI"));
        EXPECT_TRUE(manager()->StartGuide(1, 0));
        Step();
    }
    Tap("GuideJumpUI/Skip");
    EXPECT_EQ(manager()->GetGuideStatus(2, 0), Status::Doing);
}

TEST_F(ThreeStepsTest, TheBackKeyClosesNothingDuringAStep) {
    EnterGame();
    OpenTargets();
    manager()->StartGuide(1, 0);
    PressBack();
    EXPECT_TRUE(IsOpen("Stage1"));
}

TEST_F(ThreeStepsTest, UnknownStepsAreReported) {
    EnterGame();
    EXPECT_FALSE(manager()->StartGuide(9, 0));
    log.ExpectError("Guide 9 not find!");
    // Steps count from 0, so guide 1 has 0 to 2 and step 3 is the first one out of range. The
    // maximum in the message is the number of steps.
    EXPECT_FALSE(manager()->StartGuide(1, 3));
    log.ExpectError("Guide 1 step 3 > maxStep 3!");
    EXPECT_FALSE(manager()->RegisterGuideNodeData(77, {}, {}, {}));
    log.ExpectError("nodeId:77 not find!");
}

TEST_F(GuideFlowTest, InstantStepsRunToTheEndOfTheLineInOneCall) {
    DefineNodes({{.id = 10, .target = "A", .next = 11, .type = UIType::Instant},
                 {.id = 11, .target = "A", .type = UIType::Instant}});
    EnterGame();
    OpenStage(Target("A"));
    int ends = 0;
    GetPlayerLogic<IGuideClientLogic>()->GuideOverEvent.Add(login, [&] { ++ends; });

    // An instant step ends as it starts and begins the next, so this one call reports both steps
    // and then the end of the line, without an overlay.
    manager()->StartGuide(1, 0);
    Step(2);
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0), tuple(1, 1), tuple(-1, 0)));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsOpen("GuideUI"));
    // Input must be back on after the run, though no overlay was there to be closed.
    EXPECT_TRUE(PointerDispatcher::Current().enabled);
}

TEST_F(GuideFlowTest, AStepPutOffByALoadIsNotLostWhenTheStepBeforeItBeginsAnother) {
    DefineNodes({{.id = 10, .target = "A", .next = 11, .type = UIType::Instant}, {.id = 11, .target = "A"}});
    EnterGame();
    OpenStage(Target("A"));
    // The first step ends as soon as it starts, and its end begins another load. It stays the step in progress while
    // the next one waits, so it is kept from showing twice.
    const Ref<UILoadingMgr> loading = UILoadingMgr::singleton();
    bool ended = false;
    // The first callback says whether the step may show, the last runs at its end. Once ended, the
    // step refuses to show again.
    manager()->RegisterGuideNodeData(
        10, [&] { return !ended; }, {},
        [&] {
            ended = true;
            loading->Open(LoadingEnum::Simple);
        });
    const auto loaded = [] { return !UIMgr::singleton()->FindView<LoadingUI>(); };

    loading->Open(LoadingEnum::Simple);
    // The load is in the way, so the start is put off rather than dropped; it happens when the
    // load closes.
    EXPECT_FALSE(manager()->StartGuide(1, 0));
    loading->CloseLoading();
    StepUntil([&] { return ended; });
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0)));
    // The second load, opened by the end of the first step, is still up, so step 1 now has to wait
    // in its turn.
    EXPECT_FALSE(loaded());

    // Frames pass under the second load, in which the waiting step could get lost.
    Step(2);
    loading->CloseLoading();
    StepUntil(loaded);
    Step(2);
    EXPECT_EQ(manager()->GetGuideStatus(1, 1), Status::Doing);
    EXPECT_TRUE(CanTap("GuideUI/Hole"));
}

TEST_F(GuideFlowTest, AStepWaitsForItsTriggerAndItsHookThenFiresItsEventsOnce) {
    // Events 0 and 99 have no rows in the table below; they are passed over, and event 2 after
    // them still fires.
    DefineNodes({{.id = 10, .target = "A", .events = "1#0#99#2", .trigger = 1}});
    // The parameters of event 2 hold a space, which must not stop the 5 from being read.
    SetTable("guideEvent", "id|eventType|params\n1|4|1003\n2|8|3# 5\n");
    SetTable("guideTrigger", "id|triggerType|params\n1|1|1#3#2\n");
    EnterGame();
    OpenStage(Target("A"));
    bool ready = false;
    std::vector<std::string> calls;
    manager()->RegisterGuideNodeData(
        10, [&] { return ready; }, [&] { calls.push_back("click"); }, [&] { calls.push_back("end"); });
    manager()->DoGuideEvent.Add(login, [&](EventType type, const List<int>& params) {
        calls.push_back(Format("{0}:{1}", ToNumber(type), params.Last()));
    });

    EXPECT_FALSE(manager()->StartGuide(1, 0));
    EXPECT_EQ(manager()->GetTriggerType(), TriggerType::BattleRound);
    // The type and the whole list must match 1, 3, 2. A different last number, a shorter list and
    // another type are refused in turn.
    EXPECT_FALSE(manager()->DoTrigger(TriggerType::BattleRound, {1, 3, 1}));
    EXPECT_FALSE(manager()->DoTrigger(TriggerType::BattleRound, {1, 3}));
    EXPECT_FALSE(manager()->DoTrigger(TriggerType::BattleSkill, {1, 3, 2}));
    EXPECT_TRUE(manager()->DoTrigger(TriggerType::BattleRound, {1, 3, 2}));
    // The trigger is used up, yet the step still does not show, because its hook is not ready.
    EXPECT_FALSE(manager()->GetTrigger());
    Step();
    EXPECT_FALSE(IsOpen("GuideUI"));

    ready = true;
    Step();
    // Event 1 carries 1003, which becomes the top hero while the step runs and goes back to 0 when
    // it ends.
    EXPECT_EQ(manager()->topHeroID(), 1003);
    Tap("GuideUI/Hole");
    EXPECT_THAT(calls, ElementsAre("4:1003", "8:5", "click", "end"));
    EXPECT_EQ(manager()->topHeroID(), 0);
}

TEST_F(GuideFlowTest, EventsClearTheScreenAndOpenASystem) {
    DefineNodes({{.id = 10, .type = UIType::None, .events = "1#2"}}); // of the sample content
    EnterGame();
    OpenStage(Target("A"));
    manager()->StartGuide(1, 0);
    // The events open the backpack and close the stage, while the main screen stays.
    StepUntil([] { return IsOpen("BackPackUI"); });
    EXPECT_FALSE(IsOpen("Stage1"));
    EXPECT_TRUE(IsShown("MainUI"));
}

TEST_F(GuideFlowTest, AStepThatHasToWaitEndsTheForcedPartUntilTheServerKnows) {
    // The condition depends on a counter kept by the server, so the step cannot begin before an
    // answer has come.
    DefineNodes({{.id = 10, .target = "A", .conditions = ToText(SharedOnce)}});
    EnterGame();
    OpenStage(Target("A"));
    int notices = 0;
    GetPlayerLogic<IGuideClientLogic>()->ForceGuideOverEvent.Add(login, [&] { ++notices; });

    EXPECT_FALSE(manager()->StartGuide(1, 0));
    manager()->StartGuide(1, 0);
    Settle(); // the flag comes back with the value false
    manager()->StartGuide(1, 0);
    // Three attempts give two notices, so not every refused start raises one.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(manager()->GetGuideNoUIStatus(), Status::Over);

    // Raising the counter is enough: the waiting step begins by itself, without another call to
    // start it.
    server.Get<standin::StatisticsAnswers>()->Add(ShareCounter);
    Step(2);
    EXPECT_EQ(manager()->GetGuideStatus(1, 0), Status::Doing);
}

TEST_F(GuideFlowTest, AStepWithoutAnOverlayEndsWithItsDialogue) {
    // Step 0 has neither a target nor an overlay, so there is nothing to tap, and the dialogue
    // that its event opens decides when it is over.
    DefineNodes({{.id = 10, .next = 11, .type = UIType::None, .events = "1"}, {.id = 11, .target = "A"}});
    SetTable("guideEvent", "id|eventType|params\n1|1|1\n"); // the sample dialogue
    EnterGame();
    OpenStage(Target("A"));

    manager()->StartGuide(1, 0);
    Step();
    const Ref<View> dialogue = UIMgr::singleton()->FindView<View>(talk::TalkUIName);
    ASSERT_TRUE(dialogue);

    dialogue->Close(); // as the end of the dialogue does
    // The tap lands on step 1, which shows that closing the dialogue has ended step 0 and moved
    // the guide on.
    Tap("GuideUI/Hole");
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0), tuple(1, 1), tuple(-1, 0)));
}

} // namespace
} // namespace game::guide
