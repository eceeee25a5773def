#include "base/Format.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/stage/api/DisplayModels.h"
#include "modes/tower/autoplay/BableAIManager.h"
#include "modes/tower/scene/TowerMap.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "records/battle/record/PlaceFightData.h"
#include "standin/players/OtherPlayers.h"
#include "tests/modes/tower/TowerTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/ShownTree.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {
namespace {

using testing::ElementsAre;

class TowerUITest : public TowerTest {
protected:
    void OpenPastJump() {
        OpenTower();
        Tap("BabelUI/jump/Close");
        StepUntil([] { return TowerSceneManager::singleton()->CanClickModel(); });
    }
    static Ref<TowerSceneManager> Scene() { return TowerSceneManager::singleton(); }
    /// Through the preview's question about the room left in the team.
    void FightFromPreview() {
        StepUntil([] { return IsOpen("BattlePreview"); });
        Step(10);
        Tap("PreviewWarUI/FightBtn");
        Tap("MessageBox/Cancel");
        Settle();
    }
    void WatchTheReplay() {
        for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI") && !IsOpen("BattleDefeatUI"); ++i)
            StepSeconds(20);
    }
};

TEST_F(TowerUITest, TheHubOpensTheTowerOnItsJumpPanelOverTheFloorsFromTheCurrentLevel) {
    EnterGame();
    Ledger ledger(*this);
    Tap("MainUI/Trials");
    StepUntil([] { return IsOpen("MainUI_LiLian"); });
    Tap("MainUI_LiLian/Tower");
    StepUntil([] { return IsOpen(BabelName); });
    Step(10);
    EXPECT_EQ(gate.CountOf(IBabelServer::CheckBableTeam), 1);
    EXPECT_EQ(gate.CountOf(IBabelServer::IsFirstEnterBabel), 1);
    EXPECT_TRUE(IsShown("BabelUI/jump"));
    // The six levels skipped pay what each of them gives.
    const Ledger::Changes skipped{{"SystemYB", 1020}, {"HonorCoin", 510}};
    EXPECT_EQ(Ledger::Shown("BabelUI/jump"), skipped);
    ledger.ExpectChanged(skipped);
    EXPECT_EQ(TextOf("BabelUI/best"), "21");
    EXPECT_EQ(TextOf("BabelUI/startFloor"), "7");
    Screenshot("BabelJump");
    Tap("BabelUI/jump/Close");
    StepUntil([] { return Scene()->CanClickModel(); });

    EXPECT_THAT(Scene()->towerNodes.Keys(), ElementsAre(7, 8, 9, 10, 11));
    EXPECT_EQ(Scene()->nowTowerNode, Scene()->towerNodes[7]);
    EXPECT_EQ(Scene()->curLevelMonster, Scene()->towerNodes[7]->monsterRole());
    EXPECT_TRUE(Scene()->curLevelMonsterCallBack);
    EXPECT_EQ(TextOf("BabelUI/levelTitle"), "Floor 7");
    EXPECT_EQ(TextOf("BabelUI/cures"), "Cures 1/3");
    EXPECT_EQ(TextOf("BabelUI/round"), "This round opens levels up to 10");
    EXPECT_EQ(TextOf("BabelUI/myPlace"), "68");
    EXPECT_EQ(TextOf("BabelUI/topName"), standin::OtherPlayers::RosterName(1));
    EXPECT_TRUE(IsShown("BabelUI/icon0Reward")); // level 5
    EXPECT_TRUE(IsShown("BabelUI/zoneReward1"));
    Screenshot("Babel");

    Tap("BabelUI/icon0Reward");
    EXPECT_THAT(gate.CallsOf(IBabelServer::FetchReward), ElementsAre(std::tuple{5}));
    EXPECT_FALSE(IsShown("BabelUI/icon0Reward"));
    EXPECT_FALSE(IsShown("BabelUI/zoneReward1"));
    EXPECT_TRUE(Logic()->towerData->notReceiveRewardLevels.IsEmpty());
}

TEST_F(TowerUITest, AFightWithAFallenHeroAsksFirstAndAVictoryClimbsToTheNextFloor) {
    OpenPastJump();
    Tap("BabelUI/Fight");
    EXPECT_TRUE(Scene()->isMove);
    FightFromPreview();
    EXPECT_EQ(gate.CountOf(IBabelServer::GetScoutData), 1);
    EXPECT_EQ(gate.CountOf(IBabelServer::IsShowTipToday), 1);
    StepUntil([] { return IsOpen(TowerTeamStateTiShiName); });
    Screenshot("TowerTeamStateTiShi");
    Tap("TowerTeamStateTiShiUI/alert");
    Tap("TowerTeamStateTiShiUI/Continue");
    Settle();
    EXPECT_EQ(gate.CountOf(IBabelServer::ChangeShowTipToday), 1);
    EXPECT_THAT(gate.CallsOf(IBabelServer::StartBattle), ElementsAre(std::tuple{7}));

    EXPECT_EQ(Logic()->towerData->LevelID, 8);
    EXPECT_THAT(Logic()->towerData->notReceiveRewardLevels, ElementsAre(5, 7));
    EXPECT_EQ(Logic()->towerData->myRankingMsg->levelCount, 7);
    EXPECT_EQ(Logic()->towerData->myRankingMsg->Score, server.Get<standin::TowerAnswers>()->state->myRanking->Score);
    EXPECT_GT(Logic()->towerData->myRankingMsg->Score, 840) << "the victory scored";
    // The heroes keep what the fight left them.
    const Ref<battle::PlaceFightData> record =
        Player::Me()->GetPlayerLogic<replay::IBattleClientLogic>()->placeFightData();
    ASSERT_TRUE(record);
    for (const auto& [name, slot] : {std::pair{'A', 1}, std::pair{'C', 3}}) {
        const Ref<battle::PlaceRoleData> hero = record->GetPlaceRoleData(slot, 1);
        ASSERT_TRUE(hero);
        EXPECT_DOUBLE_EQ(Share(Hero(name)), hero->endNowHp / hero->endMaxHp) << name;
    }

    WatchTheReplay();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Screenshot("TowerVictory");
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(BabelName) && Scene(); });
    Step(2);
    // The climb starts from the beaten floor's first move point, with floor 8's monster to press next.
    EXPECT_THAT(Scene()->towerNodes.Keys(), ElementsAre(7, 8, 9, 10, 11));
    EXPECT_EQ(Scene()->curLevelMonster, Scene()->towerNodes[8]->monsterRole());
    EXPECT_FALSE(Scene()->CanClickModel());
    StepSeconds(1.2);
    EXPECT_FALSE(Scene()->towerNodes[7]->monsterRole()->active());
    StepUntil([] { return Scene()->CanClickModel(); });
    EXPECT_EQ(Scene()->nowTowerNode, Scene()->towerNodes[8]);
    EXPECT_EQ(Scene()->currentLevelID, 8);
    Screenshot("BabelClimbed");
}

// Without an answer to whether the warning is due today, nothing follows: neither the warning nor the battle.
TEST_F(TowerUITest, AFailedAskForTheFallenHeroWarningDoesNothingFurther) {
    gate.AnswerWithoutValue(IBabelServer::IsShowTipToday);
    OpenPastJump();
    Tap("BabelUI/Fight");
    FightFromPreview();
    Settle();
    EXPECT_EQ(gate.CountOf(IBabelServer::IsShowTipToday), 1);
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(TowerTeamStateTiShiName));
    EXPECT_EQ(gate.CountOf(IBabelServer::StartBattle), 0);
}

// A won floor climbs and scores at once, and pays at collection: floor 7's chest gives what its pop-up shows, 240
// diamonds and 120 medals, and only once.
TEST_F(TowerUITest, AWonFloorPaysItsChestWhenItIsCollected) {
    answers->tipToday = false;
    OpenPastJump();
    Ledger ledger(*this);
    Tap("BabelUI/Fight");
    FightFromPreview();
    ASSERT_THAT(gate.CallsOf(IBabelServer::StartBattle), ElementsAre(std::tuple{7}));
    WatchTheReplay();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    const int scored = answers->state->myRanking->Score - 840;
    EXPECT_GT(scored, 0);
    ledger.ExpectChanged({{"tower level", +1}, {"tower floors", +1}, {"tower score", scored}, {"tower chests", +1}});
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(BabelName) && Scene() && Scene()->CanClickModel(); });

    Tap("BabelUI/icon2Reward");
    StepUntil([] { return IsOpen("RewardUI"); });
    Step(10);
    const Ledger::Changes chest = ledger.Shown("RewardUI/GridTarget");
    EXPECT_EQ(chest, (Ledger::Changes{{"HonorCoin", 120}, {"SystemYB", 240}}));
    Screenshot("TowerFloorPaid");
    ledger.ExpectChanged(chest + Ledger::Changes{{"tower chests", -1}});
    // Asked again past the client's own check, the server refuses it and pays nothing more.
    EXPECT_FALSE(Await(Player::Me()->SendR(IBabelServer::FetchReward, 7).task()));
    EXPECT_EQ(gate.CountOf(IBabelServer::FetchReward), 2);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The tower closes the hub while it shows a fight's end and opens it again from its way back: the hub comes back as
// it was before the climb, figure, rank, links and offers, and stays so after a while and another window.
TEST_F(TowerUITest, AWonFloorLeadsBackToTheWholeHub) {
    answers->tipToday = false;
    EnterGame();
    StepSeconds(3);
    const std::vector<std::string> hub = ShownTree(NodeAt("MainUI"));
    Tap("MainUI/Trials");
    StepUntil([] { return IsOpen("MainUI_LiLian"); });
    Tap("MainUI_LiLian/Tower");
    StepUntil([] { return IsOpen(BabelName); });
    Tap("BabelUI/jump/Close");
    StepUntil([] { return Scene()->CanClickModel(); });
    Tap("BabelUI/Fight");
    FightFromPreview();
    WatchTheReplay();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(BabelName) && Scene() && Scene()->CanClickModel(); });
    EXPECT_FALSE(IsOpen(UIMgr::MainSceneName));

    Tap("BabelUI/Back");
    StepUntil([] { return IsOpen(UIMgr::MainSceneName); });
    StepSeconds(3);
    EXPECT_EQ(ShownTree(NodeAt("MainUI")), hub);
    for (const Vector2 size : {Vector2{1024, 768}, Vector2{1280, 720}}) {
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("HubAfterTheTower{0}", size.x));
    }
    StepSeconds(17);
    Tap("MainUI/Heroes");
    Tap("HeroPersonalUI1/Back");
    StepSeconds(1);
    EXPECT_EQ(ShownTree(NodeAt("MainUI")), hub);
}

// The models are drawn after the window's panels: the scene's top edge, under the ranking line and the round's text,
// is as high as a monster may stand, at 16:9 (floor 10 lies under the ranking line) and at 4:3 (floor 11 under the
// title bar).
TEST_F(TowerUITest, TheMonstersAboveTheScenesTopEdgeStayHidden) {
    OpenPastJump();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(size.x);
        const float top = NodeAt("BabelUI/scene")->WorldCorners()[1].y;
        List<int> shown;
        for (const auto& [level, floor] : Scene()->towerNodes) {
            const Ref<Node> monster = floor->monsterRole();
            if (!monster->GetBelow<stage::RoleSimple>())
                continue;
            shown.Add(level);
            EXPECT_LT(monster->position().y, top) << level;
        }
        EXPECT_THAT(shown, ElementsAre(7, 8, 9));
        Screenshot(Format("BabelAt{0}", size.x));
    }
}

TEST_F(TowerUITest, AFightWithEveryHeroFallenIsRefusedBeforeAnyWalkOrCall) {
    answers->state->babelData->heroPros->UpdateAllHeroPros(hero::EPercentType::HP, 0);
    answers->state->babelData->heroPros->UpdatePercent(Hero('C'), hero::EPercentType::HP, 0);
    OpenPastJump();
    Tap("BabelUI/Fight");
    EXPECT_FALSE(Scene()->isMove);
    EXPECT_EQ(gate.CountOf(IBabelServer::GetScoutData), 0);
    EXPECT_THAT(Tips(), testing::Contains("No hero of the tower team can fight. Heal them first."));
}

} // namespace
} // namespace game::tower
