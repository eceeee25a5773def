// From the hub into the main line, into its boss fight and back: the main line covers the hub from its first frame,
// the fight's HUD shows its heads only at their slots and only with the rest of its content, and the victory leads
// back without a frame of one screen drawn under another.

#include "modes/main_line/api/Windows.h"
#include "standin/main_line/MainLineAnswers.h"
#include "tests/shell/frames/FramesTest.h"
#include "ui/scenes/SceneMgr.h"

namespace game {
namespace {

using testing::IsEmpty;

class FightFramesTest : public FramesTest {
protected:
    FightFramesTest() { server.Get<standin::MainLineAnswers>()->bossDelay = 0; }
};

TEST_P(FightFramesTest, FromTheHubIntoTheBossFightAndBackShowNoScreenUnderAnotherNorAHeadBeforeItsPlace) {
    EnterGame();
    frames = New<FrameCheck>(backend);
    Tap("MainUI/Adventure");
    Tap("AdventureUI/MainLine");
    StepFramesUntil([] { return CanTap("MainLineUI/Boss"); });
    StepExactly(60);
    EXPECT_THAT(frames->faults(), IsEmpty()) << "from the hub into the main line";

    frames = New<FrameCheck>(backend);
    Tap("MainLineUI/Boss");
    StepFramesUntil([] { return CanTap("TalkUI/Skip"); });
    Tap("TalkUI/Skip");
    StepFramesUntil([] { return CanTap("PreviewWarUI/FightBtn"); });
    Tap("PreviewWarUI/FightBtn");
    StepFramesUntil([] { return IsShown("StartBanner"); });
    StepFramesUntil([] { return IsOpen("BattleVictoryUI"); }, 60 * 120);
    StepFramesUntil([] { return CanTap("BattleVictoryUI/shade"); });
    StepExactly(120); // until the window lets itself be tapped away
    Tap("BattleVictoryUI/shade");
    const auto back = [] {
        return !SceneMgr::IsIn(SceneMgr::SceneType::BattleScene) && IsOpen(main_line::MainLineName) &&
               !IsOpen("BattleVictoryUI");
    };
    StepFramesUntil([&] { return CanTap("TalkUI/Skip") || back(); });
    if (CanTap("TalkUI/Skip"))
        Tap("TalkUI/Skip");
    StepFramesUntil(back);
    StepExactly(60);
    EXPECT_THAT(frames->faults(), IsEmpty()) << "into the boss fight and back";
}

INSTANTIATE_TEST_SUITE_P(Screens, FightFramesTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}), SizeName);

} // namespace
} // namespace game
