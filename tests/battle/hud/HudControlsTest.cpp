/*
 * Checks the controls and counters that lie over a battle: skip, speed, stage label and wave
 * group. What is unlocked, stored or owned is set up before EnterBattle, as the HUD is expected to
 * show it from the start. The tests then tap the buttons by their paths and compare the captions
 * with the state behind them, which is the HUD's speed, the global time scale and the stored
 * preference. The skip countdown is measured on the real clock, apart from the speed of the
 * battle.
 */
#include "battle/stage/overlay/PlaceFightUI.h"
#include "economy/money/api/MoneyTemplates.h"
#include "engine/device/Preferences.h"
#include "engine/scene/GameTime.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/battle/hud/HudTest.h"
#include "ui/messages/MessageRows.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/buttons/AButton.h"

#include <gmock/gmock.h>

namespace game::hud {
namespace {

using testing::Contains;

// Used where the skip countdown has to run out, since the battle must still be going after 20 real
// seconds.
constexpr int LongBattle = 2;

constexpr int NotUnlockedText = 247, NoSkipsText = 253, SkipCaption = 3000, SpeedCaption = 3001;
constexpr int SpeedLockedMessage = 3700;

class HudControlsTest : public HudTest {
protected:
    // Waits until clicks are taken again, so that taps can follow one another directly.
    void TapSpeed() {
        Tap("BattleUI/speed");
        WaitOutClickBlock();
    }
    static std::string SpeedText() { return TextOf("BattleUI/speed/caption"); }
    static std::string SkipText() { return TextOf("BattleUI/skip/caption"); }

    /// Skipping unlocked, the end button not, and a countdown of 20 seconds.
    void UnlockSkipping() {
        SetValues({{1037, "20"}});
        ClearMainLine(EndNode);
    }
};

TEST_F(HudControlsTest, TheStartShowsEveryHeadAndTheLockedButtons) {
    EnterBattle();
    // Nine slots for each of the two camps: empty slots have a head as well.
    EXPECT_EQ(hud()->heads().Count(), 18);
    EXPECT_EQ(TextOf("BattleUI/round"), "1");
    EXPECT_EQ(TextOf("BattleUI/skipsLeft"), "20/99");
    EXPECT_TRUE(IsShown("BattleUI/help")); // the sample stage shows its rules
    // The button takes taps although it looks off. That way a tap on the locked button can still
    // answer with the reason.
    EXPECT_TRUE(hud()->skipButton()->Enable());
    EXPECT_FALSE(hud()->skipButton()->ShowEnable());
    // The front row glides from the corner to its anchors, the empty slots are there at once.
    StepSeconds(0.5);
    EXPECT_EQ(HeadOf(1, 1)->node()->parent()->name(), "my1");
    EXPECT_EQ(HeadOf(9, 2)->node()->parent()->name(), "en9");
    EXPECT_TRUE(HeadOf(1, 1)->haveRole());
    Screenshot("hud");

    Tap("BattleUI/skip");
    WaitOutClickBlock();
    EXPECT_THAT(Tips(), Contains(ClientText(NotUnlockedText)));
    // Were the speed unlocked, two taps would bring it to 3. The HUD, the stored preference and
    // the time scale must all still say 1, and the preference matters beyond this battle because
    // the next one starts from it.
    for (int i = 0; i < 2; ++i)
        TapSpeed();
    EXPECT_THAT(Tips(), Contains(MessageRow(SpeedLockedMessage)->m_msg));
    EXPECT_EQ(hud()->speed(), 1);
    EXPECT_EQ(Preferences::Current().GetInt(BattleUI::SpeedKey), 1);
    EXPECT_EQ(GameTime::scale(), 1);
    EXPECT_FALSE(hud()->jumpFight());
}

TEST_F(HudControlsTest, TheNamePlateToggleShowsTheStageOfTheBattleWithThePlates) {
    EnterBattle();
    EXPECT_FALSE(IsShown("BattleUI/testMsg"));
    const Ref<stage::PlaceFightUI> field = stage::PlaceFightUI::singleton();
    ASSERT_TRUE(field);
    // The same call shows the stage and hides it again. The HUD follows on the next frame, hence
    // the step after each.
    field->SetUpVisible();
    Step();
    EXPECT_TRUE(IsShown("BattleUI/testMsg"));
    EXPECT_EQ(TextOf("BattleUI/testMsg"), "StageID:3");
    field->SetUpVisible();
    Step();
    EXPECT_FALSE(IsShown("BattleUI/testMsg"));
}

TEST_F(HudControlsTest, UnlockedSpeedCyclesUpToTheHighest) {
    ClearMainLine();
    EnterBattle();
    EXPECT_EQ(SpeedText(), ClientText(SpeedCaption, 1));
    // Three taps go once round: from 1 to 2, to 3 and back to 1. Each tap also has to reach the
    // time scale and the stored preference.
    for (const int expected : {2, 3, 1}) {
        TapSpeed();
        EXPECT_EQ(SpeedText(), ClientText(SpeedCaption, expected));
        EXPECT_EQ(GameTime::scale(), static_cast<float>(expected));
        EXPECT_EQ(Preferences::Current().GetInt(BattleUI::SpeedKey), expected);
    }
}

TEST_F(HudControlsTest, AStoredSpeedAboveTheHighestIsAppliedUntilTheNextTap) {
    ClearMainLine();
    // A stored speed is taken over as it is, even above the highest of 3. The next tap starts
    // again at 1 and does not go on to 6.
    Preferences::Current().SetInt(BattleUI::SpeedKey, 5);
    EnterBattle();
    EXPECT_EQ(SpeedText(), ClientText(SpeedCaption, 5));
    EXPECT_EQ(GameTime::scale(), 5);
    TapSpeed();
    EXPECT_EQ(hud()->speed(), 1);
    EXPECT_EQ(GameTime::scale(), 1);
}

TEST_F(HudControlsTest, TheSkipCountsDownRealSecondsThenSkips) {
    UnlockSkipping();
    EnterBattle(LongBattle);
    const double shown = GameTime::real();
    EXPECT_EQ(SkipText(), ClientText(SkipCaption, 20));
    // Two taps bring the battle to threefold speed. A countdown that ran on game time would be
    // over after about 7 real seconds, so the check at 19.5 tells the two clocks apart.
    TapSpeed();
    TapSpeed();
    ASSERT_EQ(GameTime::scale(), 3);
    // Waiting, the button looks off and a tap does nothing.
    StepUntil([&] { return GameTime::real() - shown >= 19.5; });
    // Half a second is left, and the caption rounds it up to 1.
    EXPECT_EQ(SkipText(), ClientText(SkipCaption, 1));
    EXPECT_FALSE(hud()->skipButton()->ShowEnable());
    hud()->ClickGameOver();
    EXPECT_FALSE(hud()->jumpFight());

    StepUntil([&] { return GameTime::real() - shown >= 20; });
    Step();
    EXPECT_EQ(SkipText(), ClientText(SkipCaption, ""));
    EXPECT_TRUE(hud()->skipButton()->ShowEnable());
    Tap("BattleUI/skip");
    EXPECT_TRUE(hud()->jumpFight());
    EXPECT_FALSE(hud()->skipButton()->Enable());
    // Either result window will do, as the test is about reaching the end and not about who wins.
    StepUntil([] { return IsOpen(replay::BattleVictoryUIName) || IsOpen(replay::BattleDefeatUIName); });
}

TEST_F(HudControlsTest, WithoutSkipsTheEndedCountdownLeavesTheButtonOff) {
    server.Get<standin::MoneyAnswers>()->Record(money::MoneyEnum::TypeEnum::JumpFightNum)->count = 0;
    UnlockSkipping();
    EnterBattle(LongBattle);
    EXPECT_EQ(TextOf("BattleUI/skipsLeft"), "0/99");
    const double shown = GameTime::real();
    StepUntil([&] { return GameTime::real() - shown >= 20.1; });
    EXPECT_FALSE(hud()->skipButton()->ShowEnable());
    Tap("BattleUI/skip");
    // The message is the one for having no skips left and not the one for a locked button, so the
    // tap got past both the unlocking and the countdown.
    EXPECT_THAT(Tips(), Contains(ClientText(NoSkipsText)));
    EXPECT_FALSE(hud()->jumpFight());
}

TEST_F(HudControlsTest, AWaveIsShownOnceAndANoWaveBattleHidesTheGroup) {
    EnterBattle();
    EXPECT_TRUE(IsShown("BattleUI/wave"));
    hud()->ShowWave(2, 0);
    EXPECT_FALSE(IsShown("BattleUI/wave"));
    EXPECT_FALSE(HeadOf(1, 1)->haveRole());
    // Once hidden, the group stays hidden even when a later call names a count of waves again.
    hud()->ShowWave(2, 5);
    EXPECT_FALSE(IsShown("BattleUI/wave"));
}

} // namespace
} // namespace game::hud
