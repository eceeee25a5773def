// The sample rows, on the real home screen.

#include "tests/social/guide/GuideTest.h"

namespace game::guide {
namespace {

using std::tuple;

constexpr int BackpackBubble = 901;

using SampleGuideTest = GuideTest;

TEST_F(SampleGuideTest, ANewPlayerIsLedToTheBackpack) {
    saved->guideId = 0;
    EnterGame();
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

} // namespace
} // namespace game::guide
