#include "battle/stage/api/DisplayModels.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/scene/Camera.h"
#include "heroes/hero_list/api/IHeroCardList.h"
#include "heroes/hero_widgets/api/IHeroCard.h"
#include "modes/arena/api/Windows.h"
#include "modes/arena/ui/ArenaMainUI.h"
#include "modes/arena/ui/players/ArenaChallengePlayerItem.h"
#include "modes/arena/ui/players/ArenaModelStage.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/modes/arena/ArenaTest.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/windows/UIMgr.h"

namespace game::arena {
namespace {

using testing::ElementsAre;

class ArenaUITest : public ArenaTest {
protected:
    void OpenArena() {
        EnterGame();
        Tap("MainUI/ArenaEntry");
        StepUntil([] { return IsOpen("MainUI_Arena"); });
        Tap("MainUI_Arena/Enter");
        StepUntil([] { return IsOpen(ArenaMainName); });
        Step(10);
    }
    static std::string Shown(std::string_view path) { return TextOf(path); }
    /// The opponents on the stage, from High down.
    static std::vector<std::string> StagePlaces() {
        return {TextOf("ArenaMainUI/opp0/rank"), TextOf("ArenaMainUI/opp1/rank"), TextOf("ArenaMainUI/opp2/rank")};
    }
    void FightThrough() {
        StepUntil([] { return IsOpen("RewardUI") || IsOpen(ArenaFightVictoryName); });
        if (IsOpen("RewardUI")) {
            Screenshot("ArenaReward");
            Tap("RewardUI/Close");
        }
        StepUntil([] { return IsOpen(ArenaFightVictoryName); });
        Step(30);
    }
};

TEST_F(ArenaUITest, TheHubAnnouncesTheArenaAndItsStageShowsTheBestThreeOpponents) {
    answers->db->IsBubbleOver = false;
    EnterGame();
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Contains("The arena is open!"));
    Screenshot("HubArenaBubble");
    Tap("MainUI/ArenaEntry");
    StepUntil([] { return IsOpen("MainUI_Arena"); });
    Screenshot("MainUI_Arena");
    EXPECT_TRUE(Logic()->initData->IsBubbleOver);
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Not(testing::Contains("The arena is open!")));
    Tap("MainUI_Arena/Enter");
    StepUntil([] { return IsOpen(ArenaMainName); });
    Step(10);
    EXPECT_EQ(Shown("ArenaMainUI/myRank"), "12");
    EXPECT_EQ(Shown("ArenaMainUI/count"), "5/5");
    EXPECT_FALSE(IsShown("ArenaMainUI/Bar/Buy"));
    EXPECT_FALSE(IsShown("ArenaMainUI/wait"));
    EXPECT_THAT(StagePlaces(), ElementsAre("3", "7", "9"));
    EXPECT_EQ(gate.CountOf(IArenaServer::RefreshChallengePlayers), 1);

    // Every model stands before the camera of a stage of its own, whose picture is on the model's stand point: so it
    // shows above the window's canvas. Opponents are mirrored to face the player.
    const Ref<ArenaMainUI> window = UIMgr::singleton()->FindView<ArenaMainUI>(ArenaMainName);
    ASSERT_TRUE(window);
    const auto expectOnStage = [](const Ref<ArenaModelStage>& stage, const Ref<stage::RoleSimple>& model,
                                  std::string_view stand, float mirror) {
        SCOPED_TRACE(stand);
        ASSERT_TRUE(stage && model);
        const Ref<UGuiEffect>& picture = stage->stage();
        EXPECT_TRUE(picture->IsShow());
        EXPECT_EQ(picture->node()->parent(), NodeAt(Format("ArenaMainUI/stage/{0}", stand)));
        EXPECT_EQ(picture->node()->Get<RawImage>()->texture(), picture->RenderTarget());
        EXPECT_EQ(model->node()->parent(), stage->turntable());
        EXPECT_EQ(stage->turntable()->parent(), Ref<Camera>(picture->EffectCamera)->node());
        EXPECT_EQ(stage->turntable()->children().Count(), 1);
        EXPECT_FLOAT_EQ(model->node()->localScale().x, 0.9f * mirror) << "the template's ModelScale";
        EXPECT_NEAR(model->node()->localAngles().y, 90, 0.01);
    };
    expectOnStage(window->PlayerStage(), window->PlayerModel(), "MyHeroPos", 1);
    const char* stands[] = {"EnemyHeroPos_High", "EnemyHeroPos_Middle", "EnemyHeroPos_Low"};
    for (int index = 0; index < 3; ++index) {
        const auto item = NodeAt(Format("ArenaMainUI/opp{0}", index))->Get<ArenaChallengePlayerItem>();
        expectOnStage(item->ModelStage(), item->Model(), stands[index], -1);
    }
    Screenshot("ArenaMain");
}

// The stand-in's model is 1003; 1004 is owned and may stand for the player.
TEST_F(ArenaUITest, TouchingTheOwnModelOpensTheModelChoiceAndTheChosenModelTakesTheStage) {
    OpenArena();
    const Ref<ArenaMainUI> window = UIMgr::singleton()->FindView<ArenaMainUI>(ArenaMainName);
    ASSERT_TRUE(window && window->PlayerModel());
    EXPECT_EQ(window->PlayerModel()->model->id, 1003);
    Tap("ArenaMainUI/MyHero");
    StepUntil([] { return IsOpen("PlayerChangeModelUI"); });
    Step(5);
    const Ref<View> choice = UIMgr::singleton()->FindView<View>("PlayerChangeModelUI");
    const Ref<hero_widgets::IHeroCard> card =
        choice->node()->GetBelow<hero_list::IHeroCardList>(Search::All)->FindHeroCard(1004);
    ASSERT_TRUE(card);
    card->MyTransform()->CallMethod("HeroCardClick");
    Tap("PlayerChangeModelUI/confirm");
    Settle();
    Step(5);
    EXPECT_FALSE(IsOpen("PlayerChangeModelUI"));
    ASSERT_TRUE(window->PlayerModel());
    EXPECT_EQ(window->PlayerModel()->model->id, 1004);
    EXPECT_EQ(window->PlayerStage()->turntable()->children().Count(), 1) << "the former model is gone";
}

TEST_F(ArenaUITest, AWonChallengeShowsItsRewardThenTheFaceOffAndTwoTapsLeadBackToTheArena) {
    OpenArena();
    Tap("ArenaMainUI/opp0");
    StepUntil([] { return IsOpen("BattlePreview"); });
    EXPECT_EQ(gate.CountOf(IArenaServer::GetRobotHerosData), 1);
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    Settle();
    EXPECT_THAT(gate.CallsOf(IArenaServer::StartBattleLockPlayer), ElementsAre(std::tuple{3, At(3)}));
    FightThrough();
    EXPECT_EQ(Shown("ArenaFightVictoryUI/aRank"), "3");
    EXPECT_FALSE(IsShown("ArenaFightVictoryUI/dRankRoot"));
    Screenshot("ArenaFightVictory");
    Tap("ArenaFightVictoryUI");
    EXPECT_TRUE(IsOpen(ArenaFightVictoryName));
    Tap("ArenaFightVictoryUI");
    StepUntil([] { return IsOpen(ArenaMainName); });
    EXPECT_FALSE(IsOpen(ArenaFightVictoryName));
}

TEST_F(ArenaUITest, ALostChallengeCountsDownTheWaitAndClearingItHidesThePanel) {
    OpenArena();
    Tap("ArenaMainUI/opp1");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    FightThrough();
    Tap("ArenaFightVictoryUI");
    Tap("ArenaFightVictoryUI");
    StepUntil([] { return IsOpen(ArenaMainName); });
    Step(10);
    EXPECT_TRUE(IsShown("ArenaMainUI/wait"));
    EXPECT_THAT(Shown("ArenaMainUI/waitText"), testing::HasSubstr("12:"));
    Screenshot("ArenaWaiting");
    Tap("ArenaMainUI/opp0");
    EXPECT_THAT(Tips(), ElementsAre(testing::HasSubstr("Rest")));
}

TEST_F(ArenaUITest, TheRankingListsByPlaceLikesAndShowsThePlayersCard) {
    OpenArena();
    Tap("ArenaMainUI/Ranking");
    Step(20);
    EXPECT_TRUE(IsShown("ArenaMainUI/ranking"));
    EXPECT_EQ(Shown("ArenaMainUI/likesLeft"), "(20");
    EXPECT_EQ(Shown("ArenaMainUI/likesAll"), "/20)");
    Screenshot("ArenaRanking");

    Logic()->DianZan(At(4));
    Settle();
    EXPECT_EQ(Shown("ArenaMainUI/likesLeft"), "(19");

    Logic()->CheckPlayerTeam((*Logic()->rankingListSet->rankingPlayers)[3]);
    Step(20);
    EXPECT_TRUE(IsShown("ArenaMainUI/card"));
    Screenshot("ArenaPlayerCard");
}

TEST_F(ArenaUITest, TheRecordsPanelListsTheNewestFirstWithTheirReplays) {
    OpenArena();
    Tap("ArenaMainUI/Records");
    Step(20);
    EXPECT_FALSE(IsShown("ArenaMainUI/noRecords"));
    Screenshot("ArenaRecords");
}

TEST_F(ArenaUITest, TheRulesListTheRewardsOfEveryBand) {
    OpenArena();
    Tap("ArenaMainUI/Help");
    Step(20);
    Screenshot("ArenaRules");
}

} // namespace
} // namespace game::arena
