// The sample rows, on the real home screen.

#include "records/main_line/Remote.h"
#include "social/talk/ui/TalkUI.h"
#include "tables/rows/texts/TalkMessages.h"
#include "tests/social/guide/GuideTest.h"
#include "tests/ui/support/Drawn.h"

namespace game::guide {
namespace {

using std::tuple;

constexpr int BackpackBubble = 901;

class SampleGuideTest : public GuideTest {
protected:
    /// The message that the dialogue shows, or 0.
    static int MessageShown() {
        const Ref<talk::TalkUI> view = At<talk::TalkUI>("TalkUI");
        return view && view->currentMessage() ? view->currentMessage()->id : 0;
    }
    /// Skips to the dialogue's last message, completes it and closes the dialogue.
    void SkipTalk() {
        Tap("TalkUI/Skip");
        for (int click = 0; click < 4 && IsOpen("TalkUI"); ++click) {
            Tap("TalkUI/Click");
            StepSeconds(0.5);
        }
        ASSERT_FALSE(IsOpen("TalkUI"));
    }
};

// The opening film closes into the first boss: its start dialogue, the pre-battle window, the fight. The guide's first
// step waits until the player is back from that fight, so that its pointer is never left behind the pre-battle window.
TEST_F(SampleGuideTest, ANewPlayerFightsTheFirstBossAndIsThenLedToTheBackpack) {
    saved->guideId = 0;
    EnterGame();
    StepUntil([] { return IsOpen("TalkUI"); });
    EXPECT_EQ(MessageShown(), 201) << "the start dialogue of 1-1";
    SkipTalk();
    StepUntil([] { return IsOpen("BattlePreview"); });
    StepSeconds(2);
    Screenshot("Guide-FirstFight");
    EXPECT_FALSE(IsOpen("GuideUI"));
    EXPECT_EQ(gate.CountOf(main_line::IMainLineServer::StartFight), 0);
    Tap("PreviewWarUI/FightBtn");
    StepUntil([] { return IsShown("BattleVictoryUI/goOn"); });
    EXPECT_EQ(gate.CountOf(main_line::IMainLineServer::StartFight), 1);
    EXPECT_FALSE(IsOpen("GuideUI"));
    StepSeconds(1);
    Tap("BattleVictoryUI/shade");

    // Back on the hub, the stage's victory dialogue, then the pointer.
    StepUntil([] { return IsOpen("TalkUI"); });
    EXPECT_EQ(MessageShown(), 301) << "the victory dialogue of 1-1";
    EXPECT_FALSE(IsOpen("MainLine")) << "the guide keeps the player on the hub";
    SkipTalk();
    StepUntil([] { return CanTap("GuideUI/Hole"); });
    Screenshot("Guide-More");

    EXPECT_FALSE(CanTap("MainUI/Notice"));
    TapAt({640, 360});
    EXPECT_TRUE(Reports().IsEmpty());

    Tap("GuideUI/Hole");
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0)));
    Screenshot("Guide-Backpack");
    EXPECT_FALSE(CanTap("MainUI/Mail"));

    Tap("GuideUI/Hole");
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0), tuple(1, 1)));
    EXPECT_TRUE(IsOpen("BackPackUI"));

    // The last step is the sample dialogue, and ends with it.
    StepUntil([] { return IsOpen("TalkUI"); });
    Tap("TalkUI/Skip");
    StepUntil([] { return !IsOpen("TalkUI"); });
    EXPECT_THAT(Reports(), ElementsAre(tuple(1, 0), tuple(1, 1), tuple(1, 2), tuple(-1, 0)));
    EXPECT_TRUE(IsOpen("BackPackUI"));
    EXPECT_FALSE(IsOpen("GuideUI"));
}

TEST_F(SampleGuideTest, TheBubbleBlocksNothingAndEndsWithAClickOnItsTarget) {
    saved->bubbles = {{BackpackBubble, true}};
    EnterGame();
    StepUntil([] { return IsOpen("GuideUI1"); });
    Screenshot("Guide-Bubble");
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("Your backpack is in here."));
    EXPECT_TRUE(CanTap("MainUI/Notice"));
    EXPECT_FALSE(CanTap("GuideUI1"));

    Tap("MainUI/More");
    EXPECT_TRUE(IsShown("MainUI/backPackBtn"));
    EXPECT_FALSE(IsOpen("GuideUI1"));

    Tap("MainUI/Outside");
    Tap("MainUI/More");
    EXPECT_THAT(gate.CallsOf(IGuideServer::GuideBubblesOver), ElementsAre(tuple(BackpackBubble)));
    EXPECT_TRUE(Reports().IsEmpty());
}

// The bubble stands over More, at its left, clear of the entries beside More and of the column above it.
TEST_F(SampleGuideTest, TheBackpackBubbleLeavesTheOtherEntriesWhole) {
    saved->bubbles = {{BackpackBubble, true}};
    EnterGame();
    StepUntil([] { return IsOpen("GuideUI1"); });
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        NamedBoxes boxes;
        for (const char* part : {"GuideUI1/m_guideBubble", "MainUI/Heroes", "MainUI/Shop", "MainUI/Missions",
                                 "MainUI/Trials", "MainUI/ArenaEntry"})
            if (const std::optional<Rect> drawn = DrawnRectOf(*NodeAt(part)))
                boxes.emplace_back(part, *drawn);
        ASSERT_EQ(boxes.size(), 6u);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
    }
}

} // namespace
} // namespace game::guide
