#include "base/Format.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/stage/api/DisplayModels.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/render/Picture.h"
#include "engine/scene/Camera.h"
#include "modes/tower/autoplay/BableAIManager.h"
#include "modes/tower/scene/TowerMap.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "records/battle/record/PlaceFightData.h"
#include "standin/players/OtherPlayers.h"
#include "tests/modes/tower/TowerTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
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

// The scene lies over the page's backdrop and under the window's panels: every floor's monster that stands on the
// screen is drawn, and where one reaches under the ranking line and the title bar (floor 10 at 16:9, floor 11 at 4:3)
// those are drawn over it. The pixels that the monsters change are found by drawing the frame again without them.
TEST_F(TowerUITest, EveryFloorsMonsterIsDrawnUnderTheRankingLineAndTheTitleBar) {
    OpenPastJump();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(size.x);
        const auto inner = [](Rect box, float by) {
            return Rect{box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
        };
        const std::optional<Rect> alert = DrawnRectOf(*NodeAt("BabelUI/alert"));
        const std::optional<Rect> bar = DrawnRectOf(*NodeAt("BabelUI/m_topMoneyRoot/bg"));
        ASSERT_TRUE(alert && bar);
        const std::vector<Rect> panels{inner(*alert, 8), inner(*bar, 8)};
        const auto underAPanel = [&](float x, float y) {
            return std::ranges::any_of(panels, [&](const Rect& panel) { return panel.Contains({x, y}); });
        };

        const Picture with = OffscreenDrawer().Capture();
        Scene()->monsterRoot->SetActive(false);
        const Picture without = OffscreenDrawer().Capture();
        Scene()->monsterRoot->SetActive(true);
        const auto changed = [&](int x, int y) {
            const Color a = with.At(x, y), b = without.At(x, y);
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.05f;
        };
        int underPanels = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x)
                if (underAPanel(x + 0.5f, y + 0.5f) && changed(x, y))
                    ++underPanels;
        EXPECT_EQ(underPanels, 0) << "pixels of a monster drawn over the ranking line or the title bar";

        const Ref<Camera> eye = CanvasCameraOf(*NodeAt("BabelUI/alert"));
        const float scale = size.y / 720 < size.x / 1280 ? size.y / 720 : size.x / 1280;
        List<int> drawn;
        bool reachesUnderTheLine = false, reachesUnderTheBar = false;
        for (const auto& [level, floor] : Scene()->towerNodes) {
            const Ref<Node> monster = floor->monsterRole();
            const Ref<stage::RoleSimple> model = monster ? monster->GetBelow<stage::RoleSimple>(Search::All) : nullptr;
            ASSERT_TRUE(model) << level;
            EXPECT_TRUE(model->node()->activeInTree()) << level;
            const Vector2 foot = eye->WorldToScreen(monster->position()).xy();
            const Rect box{foot.x - 70 * scale, foot.y, 140 * scale, 130 * scale};
            if (box.y >= size.y)
                continue; // above the screen
            reachesUnderTheLine = reachesUnderTheLine || box.Overlaps(panels[0]);
            reachesUnderTheBar = reachesUnderTheBar || box.Overlaps(panels[1]);
            int seen = 0;
            for (int y = std::max(0, int(box.y)); y < std::min(with.height, int(box.top())); ++y)
                for (int x = std::max(0, int(box.x)); x < std::min(with.width, int(box.right())); ++x)
                    seen += changed(x, y) ? 1 : 0;
            if (seen >= 40)
                drawn.Add(level);
        }
        EXPECT_TRUE(reachesUnderTheLine && reachesUnderTheBar) << "no monster stands under the panels";
        if (size.x == 1280)
            EXPECT_THAT(drawn, ElementsAre(7, 8, 9, 10));
        else
            EXPECT_THAT(drawn, ElementsAre(7, 8, 9, 10, 11));
        Screenshot(Format("BabelAt{0}", size.x));
    }
    // A tap on the monster to fight goes through the picture to the model, and prepares the fight.
    const Ref<Node> monster = Scene()->GetCurLevelMonster();
    ASSERT_EQ(monster, Scene()->towerNodes[7]->monsterRole());
    const Vector2 foot = CanvasCameraOf(*NodeAt("BabelUI/alert"))->WorldToScreen(monster->position()).xy();
    TapAt(foot + Vector2{0, 40});
    EXPECT_TRUE(Scene()->isMove);
}

// Floor 8's stage sends a wolf, the old boar, its boss, and a crow: the floor is the boss floor, and the boar stands
// on it.
TEST_F(TowerUITest, TheBossFloorShowsItsBossAndNotTheStagesFirstMonster) {
    OpenPastJump();
    const Ref<TowerNode> floor = Scene()->towerNodes[8];
    EXPECT_EQ(floor->node()->name(), "bossLeft");
    const Ref<stage::RoleSimple> boss = floor->monsterRole()->GetBelow<stage::RoleSimple>(Search::All);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->node()->name(), "TheOldBoar");
    EXPECT_GT(DrawnPixelsOf(boss->node()), 200);
    EXPECT_EQ(Scene()->towerNodes[9]->node()->name(), "normalRight");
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
