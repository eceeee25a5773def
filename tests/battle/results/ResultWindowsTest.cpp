/*
 * Plays a battle without fighters to its end and then opens the result window, as the game's modes
 * do, with the rewards to show. Both windows ignore the go-on call until their entrance is over,
 * which mayClose tells; after that a call or a tap on the shade leads back to the main scene. The
 * tests differ in winner, kind of scene and rewards, which decide the parts on show.
 * ShowBattleOverUI has to be called by the test, since the end of the replay alone brings no
 * window here.
 */
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/Windows.h"
#include "battle/results/BattleDefeatUI.h"
#include "battle/results/BattleVictoryUI.h"
#include "economy/drop/api/DropData.h"
#include "engine/canvas/ScreenSpace.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/reward/RewardSet.h"
#include "tests/shell/support/GameTest.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::results {

using battle::FightResult;
using battle::PlaceSceneType;

/// A battle of an empty record, played to its end, and its result window.
class ResultWindowsTest : public GameTest {
protected:
    static Ref<battle::PlaceFightData> Record(FightResult winner, PlaceSceneType type = PlaceSceneType::Main) {
        const auto record = New<battle::PlaceFightData>();
        record->winCamp = winner;
        record->stageID = 1;
        record->sceneType = type;
        return record;
    }

    static Ref<replay::IBattleClientLogic> battle() { return GetPlayerLogic<replay::IBattleClientLogic>(); }

    /// Into the battle, until the replay has ended.
    void PlayToTheEnd(const Ref<battle::PlaceFightData>& record) {
        EnterGame();
        int overs = 0;
        // Added before the battle starts, so an end in its very first frames is counted too.
        battle()->BattleOverEvent.Add(battle(), [&](PlaceSceneType) { ++overs; });
        battle()->InBattleScene(record);
        StepUntil([&] { return overs > 0; });
        log.TakeWarnings();
    }

    template <class T>
    static Ref<T> Window(const char* name) {
        return UIMgr::singleton()->FindView<T>(name);
    }

    // Between two scenes there may be no current one; the empty name then matches none, and a
    // StepUntil simply goes on waiting.
    static std::string SceneName() {
        const Ref<SceneBase> scene = SceneMgr::singleton()->curScene();
        return scene ? scene->name() : "";
    }
};

TEST_F(ResultWindowsTest, TheVictoryWindowWaitsForItsButtonsThenLeavesTheBattle) {
    PlayToTheEnd(Record(FightResult::Victory));
    battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
    const Ref<BattleVictoryUI> victory = Window<BattleVictoryUI>(replay::BattleVictoryUIName);
    ASSERT_TRUE(victory);

    // Taps during the entrance, also right after the skip button, do nothing.
    Step();
    victory->GoOn();
    Step(5);
    // The skip button ends the tweens, but the window does not become closable in the same frame,
    // so one quick double tap cannot skip and leave at once.
    victory->StopTweenOnClick();
    victory->GoOn();
    EXPECT_TRUE(IsOpen(replay::BattleVictoryUIName));
    EXPECT_FALSE(victory->mayClose());

    StepUntil([&] { return victory->mayClose(); });
    EXPECT_TRUE(IsShown("BattleVictoryUI/results"));
    EXPECT_TRUE(IsShown("BattleVictoryUI/goOn"));
    EXPECT_FALSE(IsShown("BattleVictoryUI/skip"));
    // The window waits over the battle scene: mayClose alone does not leave it.
    EXPECT_EQ(SceneName(), "BattleScene");
    Screenshot("victory");

    Tap("BattleVictoryUI/shade");
    StepUntil([] { return SceneName() == SceneMgr::MainSceneName; });
    EXPECT_FALSE(IsOpen(replay::BattleVictoryUIName));
    // Leaving must also take down the field, not just close the window.
    EXPECT_FALSE(replay::IBattleField::singleton());
}

TEST_F(ResultWindowsTest, ATowerVictoryShowsItsDropBeforeTheRewardOfTheFloor) {
    PlayToTheEnd(Record(FightResult::Victory, PlaceSceneType::TTT));
    const auto drop = New<drop::DropNetData>();
    const auto gold = New<drop::DropNetMoney>();
    gold->templateID = 1;
    gold->count = 77;
    drop->moneys.Add(gold);
    // The drop comes with a list of reward rows, here row 1, and the window shows both.
    battle()->ShowBattleOverUI(battle()->placeFightData(), drop, List<int>{1});
    const Ref<BattleVictoryUI> victory = Window<BattleVictoryUI>(replay::BattleVictoryUIName);
    ASSERT_TRUE(victory);
    StepUntil([&] { return victory->mayClose(); });

    // The drop's one cell, then the two of reward row 1, in one parent.
    const Ref<Node> items = victory->itemParent();
    // 1 cell for the gold and 2 for the reward row make 3. The first text is the gold's 77, which
    // shows that the drop comes first.
    ASSERT_EQ(items->childCount(), 3);
    EXPECT_EQ(TextsOf("BattleVictoryUI/items").front(), "77");
    Screenshot("tower");
}

// The wheel war shows its rewards in its own widget and hands the window an empty set, the board an empty set alone.
TEST_F(ResultWindowsTest, TheBandHoldsTheModesWidgetAndAWinThatBringsNothingShowsNoBand) {
    PlayToTheEnd(Record(FightResult::Victory, PlaceSceneType::WheelWar));
    const Ref<Node> widget = Node::Create("ModeWidget");
    widget->SetSize({600, 80});
    // Handed over before the window opens, so that the window can take it into its band.
    battle()->AddBattleVictoryWidget(widget);
    battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
    Ref<BattleVictoryUI> victory = Window<BattleVictoryUI>(replay::BattleVictoryUIName);
    ASSERT_TRUE(victory);
    StepUntil([&] { return victory->mayClose(); });
    ASSERT_TRUE(IsShown("BattleVictoryUI/band/ModeWidget"));
    const Rect band = ScreenRectOf(*NodeAt("BattleVictoryUI/band"));
    const Rect shown = ScreenRectOf(*widget);
    // Both corners lie inside the band, so the whole widget does.
    EXPECT_TRUE(band.Contains(shown.min()) && band.Contains(shown.max()));
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return SceneName() == SceneMgr::MainSceneName; });

    battle()->InBattleScene(Record(FightResult::Victory, PlaceSceneType::Oracle));
    // The game is already entered, so PlayToTheEnd is not used again. The new record and its field
    // are all that the window needs here.
    StepUntil([] { return !battle()->placeFightData().IsNull() && replay::IBattleField::singleton(); });
    battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
    victory = Window<BattleVictoryUI>(replay::BattleVictoryUIName);
    ASSERT_TRUE(victory);
    StepUntil([&] { return victory->mayClose(); });
    // An empty reward set without a widget leaves the band out, while the results still show.
    EXPECT_FALSE(IsShown("BattleVictoryUI/band"));
    EXPECT_TRUE(IsShown("BattleVictoryUI/results"));
    log.TakeWarnings();
}

TEST_F(ResultWindowsTest, TheDefeatWindowIgnoresTapsForItsEntrance) {
    PlayToTheEnd(Record(FightResult::Defeat));
    battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
    // The defeat window is waited for, as it need not be there right after the call.
    StepUntil([] { return !Window<BattleDefeatUI>(replay::BattleDefeatUIName).IsNull(); });
    const Ref<BattleDefeatUI> defeat = Window<BattleDefeatUI>(replay::BattleDefeatUIName);
    EXPECT_TRUE(defeat->jumpBtns()->active());

    Step();
    // The entrance ends between 1.1 s, when the call must still do nothing, and 1.1 + 0.15 = 1.25
    // s, when the window may close.
    StepSeconds(1.1);
    defeat->GoOn();
    EXPECT_TRUE(IsOpen(replay::BattleDefeatUIName));
    StepSeconds(0.15);
    EXPECT_TRUE(defeat->mayClose());
    EXPECT_TRUE(IsShown("BattleDefeatUI/results"));
    Screenshot("defeat");

    // The same call that was ignored above now leaves the battle.
    defeat->GoOn();
    StepUntil([] { return SceneName() == SceneMgr::MainSceneName; });
    EXPECT_FALSE(IsOpen(replay::BattleDefeatUIName));
}

TEST_F(ResultWindowsTest, AWheelWarDefeatHidesTheWaysToGrowStronger) {
    PlayToTheEnd(Record(FightResult::Defeat, PlaceSceneType::WheelWar));
    battle()->ShowBattleOverUI(battle()->placeFightData(), New<RewardSet>());
    StepUntil([] { return !Window<BattleDefeatUI>(replay::BattleDefeatUIName).IsNull(); });
    // The buttons are active after a defeat in the main scene, as the test above checks, so it is
    // the wheel war that hides them.
    EXPECT_FALSE(Window<BattleDefeatUI>(replay::BattleDefeatUIName)->jumpBtns()->active());
}

} // namespace game::results
