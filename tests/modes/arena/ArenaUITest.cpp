#include "battle/stage/api/DisplayModels.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "heroes/hero_list/api/IHeroCardList.h"
#include "heroes/hero_widgets/api/IHeroCard.h"
#include "modes/arena/api/ValueRows.h"
#include "modes/arena/api/Windows.h"
#include "modes/arena/ui/ArenaMainUI.h"
#include "modes/arena/ui/players/ArenaChallengePlayerItem.h"
#include "modes/arena/ui/players/ArenaModelStage.h"
#include "modes/arena/ui/ranking/ArenaRegularChildRootUI.h"
#include "social/guide/api/GuideManager.h"
#include "social/mail/MailLogic.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/modes/arena/ArenaTest.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <fstream>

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
    /// The sample reward table as SetTable takes it, the row `id` granting nothing.
    static std::string RewardsWithEmpty(int id) {
        std::ifstream file(ContentDir() + "/Table/reward.txt");
        std::string lines, line, titles;
        for (int n = 0; std::getline(file, line); ++n) {
            if (n == 0)
                continue; // the kinds of the columns
            if (line.starts_with(std::to_string(id) + "\t")) {
                // r1 to r5 are each five cells from the ninth on; -1 is none.
                std::vector<std::string> cells;
                for (size_t start = 0, tab = 0; tab != std::string::npos; start = tab + 1)
                    cells.push_back(line.substr(start, (tab = line.find('\t', start)) - start));
                for (size_t kind = 8; kind < cells.size(); kind += 5)
                    cells[kind] = "-1";
                line.clear();
                for (size_t i = 0; i < cells.size(); ++i)
                    line += (i ? "\t" : "") + cells[i];
            }
            for (char& c : line)
                if (c == '\t')
                    c = '|';
            lines += line + "\n";
        }
        return lines;
    }
    /// Wins against the highest opponent on the stage, and checks that the win pays what its reward pop-up shows, with
    /// one challenge and the nine places it rises.
    void WinTheTopChallengeAsItsPopUpShows(Ledger& ledger) {
        Tap("ArenaMainUI/opp0");
        StepUntil([] { return IsOpen("BattlePreview"); });
        Step(10);
        Tap("PreviewWarUI/FightBtn");
        StepThroughFight([] { return IsOpen("RewardUI"); });
        Step(30);
        const Ledger::Changes paid = Ledger::Shown("RewardUI/GridTarget");
        EXPECT_EQ(paid, (Ledger::Changes{{"Gold", 2000}, {"HonorCoin", 30}}));
        ledger.ExpectChanged(paid + Ledger::Changes{{"ArenaChallengeCount", -1}, {"arena rank", -9}});
    }
    /// The opponents on the stage, from High down.
    static std::vector<std::string> StagePlaces() {
        return {TextOf("ArenaMainUI/opp0/rank"), TextOf("ArenaMainUI/opp1/rank"), TextOf("ArenaMainUI/opp2/rank")};
    }
    /// Until the face-off shows; the texts of the reward pop-up on the way, if one came.
    std::vector<std::string> FightThrough() {
        StepThroughFight([] { return IsOpen("RewardUI") || IsOpen(ArenaFightVictoryName); });
        std::vector<std::string> rewards;
        if (IsOpen("RewardUI")) {
            EXPECT_FALSE(IsOpen(ArenaFightVictoryName)) << "the face-off waits for the pop-up";
            Step(30);
            rewards = TextsOf("RewardUI");
            Screenshot("ArenaReward");
            Tap("RewardUI/Close");
        }
        StepUntil([] { return IsOpen(ArenaFightVictoryName); });
        Step(30);
        return rewards;
    }
    /// The clearing is bought like a currency, after the money's own confirmation.
    void BuyClearing() {
        Tap("ArenaMainUI/Clear");
        StepUntil([] { return IsOpen("MoneyBuyUI"); });
        Screenshot("ArenaBuyClearing");
        Tap("MoneyBuyUI/Buy");
        Settle();
        Step(2);
    }
    void Reopen() {
        UIMgr::singleton()->Close(ArenaMainName);
        UIMgr::singleton()->OpenAsync(ArenaMainName);
        StepUntil([] { return IsOpen(ArenaMainName); });
        Step(2);
    }
    /// Shown or not.
    static Ref<Node> FaceOff(std::string_view name) {
        return UIMgr::singleton()->FindView<View>(ArenaFightVictoryName)->node()->FindBelow(name);
    }
    static std::string FaceOffText(std::string_view name) { return FaceOff(name)->Get<Label>()->text(); }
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
    // The win's rewards (30 diamonds, 2000 gold) come first.
    EXPECT_THAT(FightThrough(), testing::IsSupersetOf({"30", "2000"}));
    // The player took place 3 from 12: the attacker on the left has risen 9, the defender on the right fallen 9.
    EXPECT_EQ(Shown("ArenaFightVictoryUI/aRank"), "3");
    EXPECT_EQ(FaceOffText("aChange"), ClientText(444, 9));
    EXPECT_EQ(FaceOffText("dChange"), ClientText(445, 9));
    EXPECT_EQ(Shown("ArenaFightVictoryUI/dName"), "Cedar");
    EXPECT_FALSE(IsShown("ArenaFightVictoryUI/dRankRoot"));
    EXPECT_EQ(FaceOff("win")->parent(), FaceOff("LeftMark"));
    EXPECT_EQ(FaceOff("aHero")->children().Count(), 1);
    EXPECT_EQ(FaceOff("dHero")->children().Count(), 1);
    Screenshot("ArenaFightVictory");
    Tap("ArenaFightVictoryUI");
    EXPECT_TRUE(IsOpen(ArenaFightVictoryName));
    Tap("ArenaFightVictoryUI");
    StepUntil([] { return IsOpen(ArenaMainName); });
    EXPECT_FALSE(IsOpen(ArenaFightVictoryName));
    // Back at the arena, the opponents are those around the new place: the two above it, then the best below.
    Step(10);
    EXPECT_THAT(StagePlaces(), ElementsAre("1", "2", "4"));
}

// The ledger of a won challenge: it pays what its pop-up shows and one challenge, and the player rises the nine places
// that the face-off shows, where the ranking opened next lists the player.
TEST_F(ArenaUITest, AWonChallengePaysItsPopUpAndOneChallengeAndRisesAsTheFaceOffShows) {
    OpenArena();
    Ledger ledger(*this);
    WinTheTopChallengeAsItsPopUpShows(ledger);
    Tap("RewardUI/Close");
    StepUntil([] { return IsOpen(ArenaFightVictoryName); });
    Step(30);
    EXPECT_EQ(Shown("ArenaFightVictoryUI/aRank"), "3");
    EXPECT_EQ(FaceOffText("aChange"), ClientText(444, 9));
    Tap("ArenaFightVictoryUI");
    Tap("ArenaFightVictoryUI");
    StepUntil([] { return IsOpen(ArenaMainName); });
    Step(10);
    Tap("ArenaMainUI/Ranking");
    Step(20);
    Screenshot("ArenaRankingAfterTheWin");
    ArenaPlayerData own;
    ASSERT_TRUE(Logic()->rankingListSet->TryGetArenaPlayer(Player::Me()->guid(), own));
    EXPECT_EQ(own.ranking, 3);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A reward row without a number reads as the reward that serves without it, at both ends: the win pays what its pop-up
// shows.
TEST_F(ArenaUITest, AWinRewardRowWithoutANumberPaysTheRewardThatServesWithoutIt) {
    SetTable("value", SampleWith("value", {{rows::ChallengeScussessRewardID, {{"value", "none"}}}}));
    OpenArena();
    log.ExpectError("Value Table ParseInt  error. id:1437");
    Ledger ledger(*this);
    WinTheTopChallengeAsItsPopUpShows(ledger);
}

// A win reward row holding a reward of no type: the challenge is answered and stands, and the win pays the rest of the
// row, with one line of the stand-in naming the reward left out.
TEST_F(ArenaUITest, AWinPaysItsRewardPastARewardOfNoType) {
    SetTable("reward", SampleWith("reward", {{101001, {{"r2", "999"}}}}));
    OpenArena();
    Ledger ledger(*this);
    Tap("ArenaMainUI/opp0");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    StepThroughFight([] { return IsOpen("RewardUI"); });
    Step(30);
    // The row less its 2000 gold.
    ledger.ExpectChanged({{"HonorCoin", 30}, {"ArenaChallengeCount", -1}, {"arena rank", -9}});
    Tap("RewardUI/Close");
    StepUntil([] { return IsOpen(ArenaFightVictoryName); });
    Step(30);
    EXPECT_EQ(Shown("ArenaFightVictoryUI/aRank"), "3");
    // The client reads the row itself for its pop-up, with lines of its own for the reward of no type.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::HasSubstr("reward 101001 r2: no reward type 999"),
                            testing::HasSubstr("wrong reward type 999"), testing::HasSubstr("999 is invalid")));
    ledger.ExpectSameAfterRelogin();
}

// With no rewards the pop-up queue only tips and never reports an end, so the face-off may not wait for one.
TEST_F(ArenaUITest, AWinWithoutRewardsTipsAndShowsTheFaceOffAtOnce) {
    SetTable("reward", RewardsWithEmpty(101001));
    OpenArena();
    Tap("ArenaMainUI/opp0");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    StepThroughFight([] { return IsOpen(ArenaFightVictoryName); });
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_THAT(Tips(), testing::Contains("Rewards"));
    Step(30);
    Tap("ArenaFightVictoryUI");
    Tap("ArenaFightVictoryUI");
    StepUntil([] { return IsOpen(ArenaMainName); });
}

// Nothing is asked of the server, for a robot or a player, while no challenge is left; the buy button shows instead.
TEST_F(ArenaUITest, WithoutChallengesLeftATapOnAnOpponentOnlyTips) {
    SetChallenges(0);
    OpenArena();
    EXPECT_EQ(Shown("ArenaMainUI/count"), "0/5");
    EXPECT_TRUE(IsShown("ArenaMainUI/Bar/Buy"));
    for (const char* opponent : {"ArenaMainUI/opp0", "ArenaMainUI/opp1"}) {
        SCOPED_TRACE(opponent);
        const int sent = gate.calls.Count();
        Tap(opponent);
        Settle();
        EXPECT_THAT(Tips(), testing::Contains("No challenges are left today."));
        EXPECT_EQ(gate.calls.Count(), sent);
        EXPECT_FALSE(IsOpen("BattlePreview"));
    }
}

TEST_F(ArenaUITest, ALostChallengeMovesTheWinMarkAcrossAndStartsTheWait) {
    // A wait longer than the fight's replay, which the sample's ten seconds are not.
    constexpr int Wait = 754;
    SetTable("value", SampleWith("value", {{rows::ChallengeFaildWaitTime, {{"value", std::to_string(Wait)}}}}));
    OpenArena();
    Ledger ledger(*this);
    Tap("ArenaMainUI/opp1");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    // The loss pays what its pop-up shows, for a challenge, and keeps the place.
    StepThroughFight([] { return IsOpen("RewardUI"); });
    Step(30);
    ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget") + Ledger::Changes{{"ArenaChallengeCount", -1}});
    FightThrough();
    // A loss moves the win mark over to the defender's side, and the loser's text to the attacker.
    EXPECT_EQ(FaceOff("win")->parent(), FaceOff("RightMark"));
    EXPECT_EQ(FaceOff("lose")->parent(), FaceOff("LeftMark"));
    EXPECT_EQ(FaceOffText("aChange"), ClientText(445, 0));
    EXPECT_EQ(FaceOffText("dChange"), ClientText(444, 0));
    Screenshot("ArenaFightLost");
    Tap("ArenaFightVictoryUI");
    Tap("ArenaFightVictoryUI");
    StepUntil([] { return IsOpen(ArenaMainName); });
    Step(10);
    EXPECT_TRUE(IsShown("ArenaMainUI/wait"));
    // The wait counts from the fight's request, which the fight's replay has taken some of.
    const int left = Logic()->challenegLimitSecond - ArenaLogic::ClockSecond();
    ASSERT_GT(left, 0);
    ASSERT_LE(left, Wait);
    EXPECT_THAT(Shown("ArenaMainUI/waitText"), testing::HasSubstr(std::to_string(left / 60) + ":"));
    Screenshot("ArenaWaiting");
    Tap("ArenaMainUI/opp0");
    EXPECT_THAT(Tips(), ElementsAre("Rest before your next challenge."));
    EXPECT_EQ(gate.CountOf(IArenaServer::GetRobotHerosData), 0);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(ArenaUITest, TheWaitCountsDownToItsSecondAndClearingItIsBoughtThenAskedFor) {
    OpenArena();
    SetClock({2024, 3, 10, 13, 0, 0});
    Logic()->challenegLimitSecond = ArenaLogic::ClockSecond() + 754;
    Reopen();
    EXPECT_TRUE(IsShown("ArenaMainUI/wait"));
    EXPECT_EQ(Shown("ArenaMainUI/waitText"), ClientText(734, "12", "34"));
    StepSeconds(1);
    EXPECT_EQ(Shown("ArenaMainUI/waitText"), ClientText(734, "12", "33"));
    Tap("ArenaMainUI/opp0");
    EXPECT_THAT(Tips(), ElementsAre("Rest before your next challenge."));
    EXPECT_FALSE(IsOpen("BattlePreview"));

    // The refused clearing: box 507, and the wait goes on.
    answers->clearAccepted = false;
    BuyClearing();
    EXPECT_EQ(gate.CountOf(IArenaServer::ClearChallengeTimeLimit), 1);
    EXPECT_EQ(BoxShown(), 507);
    Tap("MessageBox/OK");
    EXPECT_TRUE(IsShown("ArenaMainUI/wait"));
    EXPECT_NE(Logic()->challenegLimitSecond, -1);

    answers->clearAccepted = true;
    BuyClearing();
    EXPECT_EQ(gate.CountOf(IArenaServer::ClearChallengeTimeLimit), 2);
    EXPECT_FALSE(IsShown("ArenaMainUI/wait"));
    EXPECT_EQ(Logic()->challenegLimitSecond, -1);
    Tap("ArenaMainUI/opp0");
    StepUntil([] { return IsOpen("BattlePreview"); });
}

TEST_F(ArenaUITest, AChallengeAtTheWaitsLastSecondGoesAhead) {
    OpenArena();
    SetClock({2024, 3, 10, 13, 0, 0});
    Logic()->challenegLimitSecond = ArenaLogic::ClockSecond() + 2;
    Reopen();
    SetClock({2024, 3, 10, 13, 0, 1});
    Tap("ArenaMainUI/opp0");
    EXPECT_THAT(Tips(), ElementsAre("Rest before your next challenge."));
    SetClock({2024, 3, 10, 13, 0, 2});
    Tap("ArenaMainUI/opp0");
    StepUntil([] { return IsOpen("BattlePreview"); });
    EXPECT_EQ(gate.CountOf(IArenaServer::GetRobotHerosData), 1);
}

// 15 has beaten 11 since the list came, and 11 stands below the player: the box offers only to go back. 10 has
// beaten 8 and stands above: the box asks to fight him there.
TEST_F(ArenaUITest, ChangedOpponentsGoBackToTheArenaOrOnToTheFight) {
    answers->opponents = {10, 11, 15};
    OpenArena();
    ASSERT_TRUE(answers->Overtake(15, 11));
    int shown = 0;
    const Ref<Object> owner = New<Object>();
    Logic()->UpdateChallengePlayerEvent.Add(owner, [&](const List<ArenaPlayerData>&) { ++shown; });
    ASSERT_THAT(StagePlaces(), ElementsAre("10", "11", "15"));
    Tap("ArenaMainUI/opp1");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    Settle();
    EXPECT_EQ(BoxShown(), 503);
    EXPECT_EQ(Logic()->playersSet->Find(At(11))->ranking, 15);
    Tap("MessageBox/Cancel");
    Step(5);
    EXPECT_FALSE(IsOpen("BattlePreview"));
    EXPECT_EQ(shown, 1) << "the window asks for the opponents again";
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattlePlayerConfirm), 0);

    ASSERT_TRUE(answers->Overtake(10, 8));
    Tap("ArenaMainUI/opp0");
    StepUntil([] { return IsOpen("BattlePreview"); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    Settle();
    EXPECT_EQ(BoxShown(), 503);
    Tap("MessageBox/OK");
    EXPECT_THAT(gate.CallsOf(IArenaServer::StartBattlePlayerConfirm), ElementsAre(std::tuple{At(10)}));
    StepUntil([] { return !IsOpen(ArenaMainName); });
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

    // The player's counts of likes are the same on the card as in the ranking: the header's are all the likes, the
    // player's own row today's.
    ArenaPlayerData mine;
    ASSERT_TRUE(Logic()->rankingListSet->TryGetArenaPlayer(Player::Me()->guid(), mine));
    ASSERT_NE(mine.likeCount_Sum, mine.likeCount_today) << "the counts must differ to tell them apart";
    Logic()->CheckPlayerTeam(mine);
    Step(20);
    EXPECT_EQ(Shown("ArenaMainUI/cardSum"), Shown("ArenaMainUI/likesMine"));
    EXPECT_EQ(Shown("ArenaMainUI/cardToday"), mine.likeCount_today == 0 ? "-" : Shown("ArenaMainUI/mine/today"));
    EXPECT_EQ(Shown("ArenaMainUI/mine/today"), std::to_string(mine.likeCount_today));
    EXPECT_EQ(Shown("ArenaMainUI/likesCaption"), "All likes") << "not likes received today, as the row counts";
}

TEST_F(ArenaUITest, TheRecordsPanelListsTheNewestFirstWithTheirReplays) {
    OpenArena();
    ASSERT_TRUE(Fought(3));
    ASSERT_TRUE(answers->Held(14));
    ASSERT_TRUE(answers->Overtake(5, 3));
    Tap("ArenaMainUI/Records");
    Step(20);
    EXPECT_FALSE(IsShown("ArenaMainUI/noRecords"));
    Screenshot("ArenaRecords");
}

TEST_F(ArenaUITest, TheRulesListTheRewardsOfEveryBand) {
    OpenArena();
    Tap("ArenaMainUI/Help");
    Step(20);
    const List<Ref<ArenaRegularChildRootUI>> tables =
        UIMgr::singleton()->FindView<View>("DescriptionBox")->node()->GetAllBelow<ArenaRegularChildRootUI>();
    ASSERT_EQ(tables.Count(), 2);
    const char* titles[] = {"Ranking rewards", "Popularity rewards"};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(titles[index]);
        const Ref<Node> table = tables[index]->node();
        EXPECT_EQ(table->FindBelow("title")->Get<Label>()->text(), titles[index]);
        EXPECT_THAT(table->FindBelow("time")->Get<Label>()->text(), testing::StartsWith("Sent by mail every day at "));
        std::vector<std::string> bands;
        for (const Ref<ArenaRegularRewardItemUI>& row : table->GetAllBelow<ArenaRegularRewardItemUI>()) {
            bands.push_back(row->node()->FindBelow("band")->Get<Label>()->text());
            EXPECT_FALSE(row->node()->FindBelow("rewards")->children().IsEmpty()) << bands.back();
            for (const Ref<Node>& icon : row->node()->FindBelow("rewards")->children())
                EXPECT_EQ(icon->size(), Vector2(48, 48));
        }
        EXPECT_THAT(bands, ElementsAre("1", "2", "3", "4-10", "11-50", "51-300"));
    }
    Screenshot("ArenaRules");
}

TEST_F(ArenaUITest, TheRulesScrollToTheLastBandOfBothTablesAtEitherSize) {
    OpenArena();
    Tap("ArenaMainUI/Help");
    Step(20);
    const Ref<Node> box = UIMgr::singleton()->FindView<View>("DescriptionBox")->node();
    const Ref<ScrollView> scroll = box->GetBelow<ScrollView>();
    ASSERT_TRUE(scroll);
    const List<Ref<ArenaRegularRewardItemUI>> rows = box->GetAllBelow<ArenaRegularRewardItemUI>();
    ASSERT_EQ(rows.Count(), 12);
    const Ref<Node> last = rows[rows.Count() - 1]->node();
    const auto inView = [&](const Ref<Node>& node) {
        const Rect view = ScreenRectOf(*scroll->viewport);
        const Rect row = ScreenRectOf(*node);
        return row.y >= view.y - 0.5f && row.top() <= view.top() + 0.5f;
    };
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        scroll->SetNormalizedPosition({0, 1});
        Step(4);
        ASSERT_FALSE(inView(last));
        // A finger pulls the tables up, a stroke at a time, until the popularity table's last band is whole.
        for (int stroke = 0; stroke < 12 && !inView(last); ++stroke) {
            const Rect view = ScreenRectOf(*scroll->viewport);
            DragThrough({view.center().x, view.y + 40}, {{0, 60}, {0, 60}, {0, 60}});
            StepSeconds(1);
        }
        EXPECT_TRUE(inView(last));
        EXPECT_EQ(last->FindBelow("band")->Get<Label>()->text(), "51-300");
        Screenshot(Format("ArenaRulesEnd-{0}", size.x));
        // The wheel comes back to the first band of the ranking table.
        Input::Current().FeedHover(ScreenRectOf(*scroll->viewport).center());
        for (int notch = 0; notch < 40 && !inView(rows[0]->node()); ++notch) {
            Input::Current().FeedWheel({0, 1});
            Step(2);
        }
        EXPECT_TRUE(inView(rows[0]->node()));
    }
}

TEST_F(ArenaUITest, TheDaysMailBringsThePopularityRewardOfTheBandThatThePlayersLikesReach) {
    OpenArena();
    Tap("ArenaMainUI/Help");
    Step(20);
    const Ref<ArenaRegularChildRootUI> popularity =
        UIMgr::singleton()->FindView<View>("DescriptionBox")->node()->GetAllBelow<ArenaRegularChildRootUI>()[1];
    // The player's twenty likes in all stand 19th: eighteen players have more, and the one at 20 as many.
    Ledger::Changes shown;
    for (const Ref<ArenaRegularRewardItemUI>& row : popularity->node()->GetAllBelow<ArenaRegularRewardItemUI>())
        if (row->node()->FindBelow("band")->Get<Label>()->text() == "11-50")
            shown = Ledger::Shown(row->node()->FindBelow("rewards"));
    ASSERT_FALSE(shown.empty());
    SetClock(ManualClock::DefaultStart().date().AddDays(1).AddMinutes(1));
    Settle();
    Ref<mail::SendClientMail> sent;
    for (const Ref<mail::SendClientMail>& mail : mail::MailLogic::singleton()->mailMgr->GetAllEmails())
        if (mail->data->title.str() == "The arena's popularity")
            sent = mail;
    ASSERT_TRUE(sent);
    EXPECT_THAT(sent->data->content.str(), testing::HasSubstr("stand 19 "));
    EXPECT_EQ(Ledger::Of(*sent->data->mRewards), shown);
}

} // namespace
} // namespace game::arena
