#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/OraclePreviewLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Conditions.h"
#include "records/oracle/Remote.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using OracleEnum::eOracleResult;
using OracleEnum::MysticalPersonType;
using standin::OracleAnswers;
using testing::ElementsAre;

class OracleLogicTest : public GameTest {
protected:
    static Ref<OracleLogic> Logic() { return OracleLogic::singleton(); }
    Ref<OracleAnswers> Board() { return server.Get<OracleAnswers>(); }
    // Null once the run has been given up, so a test that ends a run has to check this before it
    // reads a field.
    Ref<FightDataTemp> Run() { return Logic()->serverFightData(); }

    /// Enters the game in a run of chapter 1 that stands on that tile of layer 1.
    void EnterRun(int layer = 1, int pos = 1) {
        Board()->db->serverFightData = Board()->NewRun(1);
        Board()->db->serverFightData->curPos = GridPosData::Make(layer, pos);
        EnterGame();
    }
    Ref<OracleMapGrid> Tile(int layer, int pos) {
        Ref<OracleMapGrid> grid;
        // The result of the lookup is dropped, so a position the layer lacks gives a null Ref.
        // Callers dereference it at once and must name an existing tile.
        Run()->TryGetOracleMapGrid(layer, pos, grid);
        return grid;
    }
    /// Reveals the tile on both ends, as a divination or a tile resolved beside it would.
    void Reveal(int layer, int pos) {
        Tile(layer, pos)->state = eOracleGridState::Opened;
        Board()->db->serverFightData->allScene[layer]->allGridDic[pos]->state = eOracleGridState::Opened;
    }
    // Taken from the client's run. Tests use the first two keys as their sample heroes, so a run
    // needs at least two.
    List<Guid> Heroes() { return Run()->heroProsPercent->allHeroPros.Keys(); }
    void SetHp(Guid hero, double hp) { Run()->heroProsPercent->UpdatePercent(hero, hero::EPercentType::HP, hp); }
    template <class T>
    T Wait(const Task<T>& task) {
        return Await(task);
    }
};

TEST_F(OracleLogicTest, EnteringResumesTheRunOrOpensTheChaptersAndAnErrorOnlyTips) {
    EnterRun();
    Logic()->EnterOracle(false);
    // With a run in progress the chapter choice is skipped; the main window follows once the
    // server's answer has been handled.
    EXPECT_FALSE(IsOpen(OracleChapterSelectName));
    Settle();
    // The call named no chapter. The 1 that is sent is the chapter of the run in progress.
    EXPECT_EQ(gate.CallsOf(IOracleServer::EnterOracle), (List<std::tuple<int>>{{1}}));
    EXPECT_TRUE(IsOpen(OracleMainName));

    // With no run left on the server, the next entry names its chapter itself. The replaced answer
    // carries both an error state and a run of chapter 2, to show what the logic does with each.
    Board()->db->serverFightData = nullptr;
    gate.On(IOracleServer::EnterOracle, [this](int) {
        auto answer = New<OracleFightDataResult>();
        answer->state = eOracleResult::Error;
        answer->data = Board()->NewRun(2);
        return answer;
    });
    Logic()->EnterChallenge(2);
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("The board cannot be entered now. Try again later."));
    ASSERT_TRUE(Run());
    // The error leads to the tip, yet the run that came with it is taken over, and its layers have
    // their logicScene set up.
    EXPECT_EQ(Run()->currentStage, 2);
    EXPECT_TRUE(Run()->allScene[1]->logicScene);

    // Two calls with no Settle between them, so the second comes while the first is still
    // unanswered. One request goes out, and its answer clears the run.
    Logic()->GiveUp();
    Logic()->GiveUp();
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::GiveUp), 1);
    EXPECT_FALSE(Run());
}

TEST_F(OracleLogicTest, AWalkStepsTileByTileUntilTheWindowStopsIt) {
    EnterRun();
    List<std::pair<int, bool>> steps;
    const auto owner = New<Object>();
    // The handler plays the window's part: its answer tells the walk whether to go on. It refuses
    // at 5, so the path 1, 4, 5, 6 must end before 6 is asked for.
    Logic()->PlayerMoveNextEvent.Add(owner, [&](int pos, bool isLast) -> Task<bool> {
        steps.Add({pos, isLast});
        return Task<bool>::FromResult(pos != 5);
    });
    List<bool> blocked;
    Logic()->ShowPlayerMovingBlock.Add(owner, [&](bool block) { blocked.Add(block); });

    // A path begins with the tile the avatar stands on. One that holds nothing else has no step to
    // make, counts as finished and raises no move.
    EXPECT_TRUE(Wait(Logic()->StartMove({1})));
    EXPECT_FALSE(Wait(Logic()->StartMove({1, 4, 5, 6})));
    // Neither step is marked as the last, since 6 would have been the last one and is never
    // reached.
    EXPECT_THAT(steps, ElementsAre(std::pair{4, false}, std::pair{5, false}));
    // The refused 5 is not recorded; 4 is the last tile from which the walk was allowed to go on.
    EXPECT_EQ(Logic()->lastGridPos, 4);
    // One pair of true and false for each walk. The block is lifted after the empty walk and after
    // the refused one too; otherwise input would stay locked.
    EXPECT_THAT(blocked, ElementsAre(true, false, true, false));
}

TEST_F(OracleLogicTest, AStarMonsterWonCountsItsStarButNeverLowersTheBest) {
    EnterRun(1, 4);
    Reveal(1, 5);
    // A best of 3 stars is set before the fight, so the single star won now is lower and must not
    // replace it.
    Logic()->publicData->SetStageStar(1, 3);
    List<int> raised;
    const auto owner = New<Object>();
    Logic()->ThroughStageChange.Add(owner, [&](const Ref<OracleStage>& stage) { raised.Add(stage->star); });

    EXPECT_TRUE(Wait(Logic()->BeginChallengeGrid(5, false)));
    const auto sent = gate.CallsOf(IOracleServer::ChallengeGrid);
    ASSERT_EQ(sent.Count(), 1);
    // Layer and position are folded into one number: layer 1, position 5 gives 1 * 10 + 5 = 15.
    // This is unambiguous while positions stay below 10.
    EXPECT_EQ(std::get<0>(sent[0])->layer * 10 + std::get<0>(sent[0])->pos, 15);
    // The run counts its own stars from 0, apart from the best that the chapter list keeps.
    EXPECT_EQ(Run()->star, 1);
    EXPECT_EQ(Logic()->throughStages()[1]->star, 3);

    EXPECT_TRUE(raised.IsEmpty()); // the best stays
    EXPECT_TRUE(Logic()->placeFightData);
    // The board takes the new tiles over once the monster has fallen.
    EXPECT_EQ(Logic()->allGridDataAfterBattle[5]->state, eOracleGridState::Pass);
    EXPECT_EQ(Tile(1, 5)->state, eOracleGridState::Opened);

    // A chapter not yet in the list is added, and that is raised. The merchant beside the boss has left, which made
    // the way.
    Logic()->publicData->throughStages.Clear();
    Tile(1, 6)->state = eOracleGridState::Pass;
    Board()->db->serverFightData->allScene[1]->allGridDic[6]->state = eOracleGridState::Pass;
    Reveal(1, 9);
    EXPECT_TRUE(Wait(Logic()->BeginChallengeGrid(9, false)));
    // The run had 1 star from tile 5 and gains one on tile 9, so the new entry starts at 2. The
    // event is raised once, with that total and not with the single star just won.
    EXPECT_EQ(Logic()->throughStages()[1]->star, 2);
    EXPECT_THAT(raised, ElementsAre(2));
}

// A won fight whose reply brings no tiles leaves the board as it was: logged, and no battle to show.
TEST_F(OracleLogicTest, AChallengeReplyWithoutTheTilesIsLoggedAndGivesFalse) {
    EnterRun(1, 4);
    Reveal(1, 5);
    // The state says success but the tiles are left unset. The logic must test for them apart from
    // the state, or it would go on with nothing to put on the board.
    const auto bare = New<ChallengeResult>();
    bare->state = eOracleResult::Success;
    gate.Answer(IOracleServer::ChallengeGrid, bare);
    EXPECT_FALSE(Wait(Logic()->BeginChallengeGrid(5, false)));
    log.ExpectError("OracleLogic BeginChallengeGrid ret is null");
    EXPECT_FALSE(Logic()->placeFightData);
    EXPECT_EQ(Tile(1, 5)->state, eOracleGridState::Opened);
}

TEST_F(OracleLogicTest, TheFirstBossCallsTheGoddessForFree) {
    EnterRun(1, 8);
    Reveal(1, 9);
    // Position 8 lies beside the boss on 9, so the fight can start without a walk.
    EXPECT_TRUE(Wait(Logic()->BeginChallengeGrid(9, false)));
    // Beating this boss does not end the run: the goddess's offer comes first, free of charge,
    // with the weapons listed in the answer.
    EXPECT_FALSE(Logic()->isChallengeOver);
    EXPECT_TRUE(Run()->magicalWeapon->canUse);
    EXPECT_TRUE(Run()->magicalWeapon->isFree);
    EXPECT_THAT(Run()->magicalWeapon->goddessRandomWeaponList, ElementsAre(4, 5, 6));
}

TEST_F(OracleLogicTest, AFireStepChargesHealthEndsTheRunOrRevives) {
    // The avatar already stands on tile 1 of layer 2 and the same tile is challenged three times,
    // so each call charges the heroes once more.
    EnterRun(2, 1);
    const Guid first = Heroes()[0];
    EXPECT_TRUE(Wait(Logic()->BeginChallengeGrid(1, false)));
    // The step takes 0.1 of health: 1 - 0.1 = 0.9.
    EXPECT_DOUBLE_EQ(Run()->GetHeroHp(first), 0.9);
    EXPECT_FALSE(Logic()->isChallengeOver);

    // Health is lowered on the server's copy, since that is where the charge is worked out. With
    // 0.05 left, a charge of 0.1 brings every hero down.
    for (const Guid hero : Heroes())
        Board()->db->serverFightData->heroProsPercent->UpdatePercent(hero, hero::EPercentType::HP, 0.05);
    Board()->db->serverFightData->getItemDic.Remove(9); // no rebirth
    EXPECT_TRUE(Wait(Logic()->BeginChallengeGrid(1, false)));
    EXPECT_TRUE(Logic()->isChallengeOver);
    EXPECT_FALSE(Logic()->isRevive);

    // The heroes are not healed between the two steps; the single difference is the item 9 now
    // held by the server's run.
    Board()->db->serverFightData->getItemDic.Set(9, 1);
    EXPECT_TRUE(Wait(Logic()->BeginChallengeGrid(1, false)));
    // A revival still reports the challenge as over, so a caller has to read isRevive as well to
    // tell it from a lost run.
    EXPECT_TRUE(Logic()->isChallengeOver);
    EXPECT_TRUE(Logic()->isRevive);
    EXPECT_TRUE(Run()->HeroIsDead(first)); // until the board plays the revival
    // The health after the revival waits in heroProsPercentTemp, at 0.5, while the run itself
    // still shows the heroes as fallen. The item that paid for it is already gone from the run.
    EXPECT_DOUBLE_EQ(Logic()->heroProsPercentTemp->allHeroPros[first][hero::EPercentType::HP], 0.5);
    EXPECT_EQ(Run()->GetItemCount(9), 0);
}

TEST_F(OracleLogicTest, ItemsAreCheckedBeforeTheyGoToTheServer) {
    EnterRun(1, 1);
    const Ref<Oracle_item_effect> lightning = Oracle_effect_Table::Find(1), medicine = Oracle_effect_Table::Find(5),
                                  bigMedicine = Oracle_effect_Table::Find(6);
    const Guid first = Heroes()[0], second = Heroes()[1];
    // Hidden on the client's side, the monster on 2 does not count as a target. The refusal comes
    // before sending, which the count of 0 requests confirms.
    Tile(1, 2)->state = eOracleGridState::Hidden;
    EXPECT_FALSE(Wait(Logic()->UseItemSkill(lightning, Guid{})));
    EXPECT_THAT(Tips(), ElementsAre("Lightning needs a monster beside you."));
    EXPECT_EQ(gate.CountOf(IOracleServer::UseItem), 0);
    Tile(1, 2)->state = eOracleGridState::Opened;

    // At full health the medicine is refused; the slightest loss, down to 0.999, makes it usable.
    EXPECT_FALSE(Logic()->CheckItemCanUse(*medicine, first));
    SetHp(first, 0.999);
    EXPECT_TRUE(Logic()->CheckItemCanUse(*medicine, first));
    SetHp(first, 1);
    SetHp(second, 0);
    // The big medicine does not depend on the named hero alone: it passes with the first hero at
    // full health and the second at 0.
    EXPECT_TRUE(Logic()->CheckItemCanUse(*bigMedicine, first));
    // One error for the three checks, matching the one that was refused.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("OracleLogic CheckItemCanUse hp fill"));

    // Beside the monster at 2: sent with the avatar's tile and no hero, and gone at count 0.
    const Ref<UseItemSkillResult> used = Wait(Logic()->UseItemSkill(lightning, Guid{}));
    ASSERT_TRUE(used);
    const auto sent = gate.CallsOf(IOracleServer::UseItem);
    ASSERT_EQ(sent.Count(), 1);
    const Ref<UseItemData> data = std::get<0>(sent[0]);
    EXPECT_EQ(data->posData->pos, 1);
    EXPECT_EQ(data->efItemId, 1);
    EXPECT_EQ(data->heroId, Guid{});
    EXPECT_EQ(data->oldId, -1);
    EXPECT_THAT(used->posidList, ElementsAre(2));
    // The entry is removed, not kept with a count of 0, so code that walks the dictionary does not
    // meet items that are used up.
    EXPECT_FALSE(Run()->getItemDic.ContainsKey(1));

    // The arguments are the counts before and after. Item 1 falls from 3 to 1 and is left out,
    // item 2 rises from 1 to 3 and gives 2, and item 5 is new and gives its whole count of 2.
    Logic()->UpdateAddSkillItemCount({{1, 3}, {2, 1}}, {{1, 1}, {2, 3}, {5, 2}});
    EXPECT_EQ(Logic()->addSkillItemDic, (Dict<int, int>{{2, 2}, {5, 2}}));
}

TEST_F(OracleLogicTest, PersonsAndTheShop) {
    EnterRun(1, 5);
    List<std::pair<bool, MysticalPersonType>> left;
    List<MysticalPersonInteractResult> results;
    const auto owner = New<Object>();
    Logic()->MysticalLeaveEvent.Add(owner, [&](bool curse, MysticalPersonType type) { left.Add({curse, type}); });
    Logic()->MysticalPersonInteractResultEvent.Add(owner,
                                                   [&](const MysticalPersonInteractResult& r) { results.Add(r); });

    Reveal(1, 8);
    Reveal(1, 6);
    // The caller passes Merchant, yet the event reports Cacodemon with the curse flag set, and the
    // avatar ends on the person's tile.
    Logic()->MysticalCurseLeave(8, MysticalPersonType::Merchant, {});
    Settle();
    EXPECT_THAT(left, ElementsAre(std::pair{true, MysticalPersonType::Cacodemon}));
    EXPECT_EQ(Run()->curPos->pos, 8);

    // The gift's answer has no value to read. Of the two calls made here, one result reaches the
    // event, and it carries the merchant's id.
    gate.On(IOracleServer::MysticalGiveItem, [] {}); // answered without a value
    Logic()->MysticalGiveItem(8);
    Logic()->MysticalTransaction(6);
    Settle();
    ASSERT_EQ(results.Count(), 1);
    EXPECT_TRUE(results[0].isSuccess);
    EXPECT_EQ(results[0].oracleMerchantID, 1);

    // A shop stands beside the avatar.
    const auto shop = New<MysticalData>();
    shop->type = MysticalPersonType::Shop;
    Board()->Place(1, 2, eOracleGridType::MysticalPerson, eOracleGridState::Opened, shop);
    // Exactly the price, which must be enough: the check refuses less than 3 and not 3 itself.
    Run()->getItemDic.Set(Board()->Money(), 3); // the cross costs 3
    EXPECT_TRUE(Wait(Logic()->ShopBuyItem(2, 3)));
    EXPECT_EQ(gate.CountOf(IOracleServer::ShopBuyItem), 1);
    EXPECT_EQ(Run()->GetItemCount(3), 2);
    // One coin short gives the tip and false.
    Run()->getItemDic.Set(Board()->Money(), 2);
    EXPECT_FALSE(Wait(Logic()->ShopBuyItem(2, 3)));
    EXPECT_THAT(Tips(), ElementsAre("You do not have enough oracle coins."));
}

// The board's money is the item that the value table names, on both ends: here the energy, the run holding none of
// the usual coins.
TEST_F(OracleLogicTest, TheShopIsPaidInTheItemThatTheValueTableNamesTheBoardsMoney) {
    SetTable("value", SampleWith("value", {{2144, {{"value", "7"}}}}));
    EnterRun();
    const auto shop = New<MysticalData>();
    shop->type = MysticalPersonType::Shop;
    Board()->Place(1, 2, eOracleGridType::MysticalPerson, eOracleGridState::Opened, shop);
    // Replaces all items on both ends. With just 3 of item 7 held, a purchase that charged the
    // usual coins would fail, so success shows which item was used.
    for (const Ref<FightDataTemp>& run : {Run(), Board()->db->serverFightData})
        run->getItemDic = {{7, 3}}; // the cross costs 3
    EXPECT_TRUE(Wait(Logic()->ShopBuyItem(2, 3)));
    EXPECT_EQ(Run()->GetItemCount(7), 0);
    EXPECT_EQ(Run()->GetItemCount(3), 1);
}

TEST_F(OracleLogicTest, WeaponsAndStarRewards) {
    EnterRun();
    const Guid hero = Heroes()[0];
    // Sets up a paid offer directly on the client; the weapons bought below are taken from this
    // list.
    Run()->magicalWeapon->GoddessStart({1, 2, 3}, false);
    Wait(Logic()->BuyWeapon(hero, 2, -1));
    EXPECT_EQ(Run()->GetItemCount(Board()->Money()), 7);
    EXPECT_THAT(Run()->magicalWeapon->magicalWeaponDic[hero], ElementsAre(2));
    // After the first purchase 7 coins are left, fewer than the 20 asked, so the request count
    // stays at 1.
    Wait(Logic()->BuyWeapon(hero, 3, -1)); // 20 coins
    EXPECT_EQ(gate.CountOf(IOracleServer::BuyWeapon), 1);
    log.TakeErrors();

    // The chosen weapon joins the one that was bought and does not replace it. Choosing also
    // leaves the offer no longer free.
    Wait(Logic()->ChallengeBossChooseWeapon(hero, 4, 0));
    EXPECT_THAT(Run()->magicalWeapon->magicalWeaponDic[hero], ElementsAre(2, 4));
    EXPECT_FALSE(Run()->magicalWeapon->isFree);

    // The server's plain false has to reach the caller as false and leave the client's list of
    // fetched rewards unchanged.
    gate.On(IOracleServer::FetchStarReward, [](int, int) { return false; });
    Logic()->publicData->SetStageStar(1, 2);
    EXPECT_EQ(Logic()->OracleRewardRed(1), 0); // during a run
    EXPECT_FALSE(Wait(Logic()->FetchStarReward(1, 1)));
    // A refused fetch is not recorded, and the reward is still offered once the run is over.
    EXPECT_TRUE(Logic()->throughStages()[1]->getRewardList.IsEmpty());
    gate.On(IOracleServer::FetchStarReward, [](int, int) { return true; });
    EXPECT_TRUE(Wait(Logic()->FetchStarReward(1, 1)));
    EXPECT_THAT(Logic()->throughStages()[1]->getRewardList, ElementsAre(1));

    // The statistics condition reads the best star count of the named chapter: 2 for chapter 1.
    // Chapter 2 has no entry and counts as 0 rather than failing.
    PassOracleIDStarNumActionData stars;
    stars.oracle_id = 1;
    EXPECT_EQ(statistics::StatisticsPublicPlugin::singleton()
                  ->FindKind(statistics::eConditionType::PassOracleIDStarNum)
                  ->GetData(stars, *Player::Me()),
              2);
    stars.oracle_id = 2;
    EXPECT_EQ(statistics::StatisticsPublicPlugin::singleton()
                  ->FindKind(statistics::eConditionType::PassOracleIDStarNum)
                  ->GetData(stars, *Player::Me()),
              0);
}

TEST_F(OracleLogicTest, APreviewOfAMonsterResolvesItsTileAndOneOfAPersonStartsThePersonsFight) {
    EnterRun(1, 1);
    const auto monster = New<OraclePreviewLogic>(team::TeamMapType::NewOracle, 1, true, team::HeroProValues{}, false);
    // StartFight takes no arguments, so the target tile and the team's values have to be in place
    // before it is called.
    monster->challengeGridPos = 2;
    monster->myPros = Logic()->GetTeamProps();
    // The team's maximum health is given as 1, because a run stores health as a fraction.
    EXPECT_DOUBLE_EQ(monster->myPros[Heroes()[0]][battle::ProType::HP_Max], 1);
    monster->StartFight();
    // StartFight is not awaited; Settle lets its request and the answer finish before the calls
    // are counted.
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::ChallengeGrid), 1);
    EXPECT_EQ(gate.CountOf(IOracleServer::MysticalChallenge), 0);
}

TEST_F(OracleLogicTest, TheStandInKeepsAWonStarForTheNextLoginAndGrantsAStarRewardOnce) {
    EnterRun(1, 4);
    Reveal(1, 5);
    EXPECT_TRUE(Wait(Logic()->BeginChallengeGrid(5, false)));
    Relogin();
    EnterGame();
    ASSERT_TRUE(Logic()->throughStages().ContainsKey(1));
    EXPECT_EQ(Logic()->throughStages()[1]->star, 1);

    // Reward 1 of chapter 1 (2 stars) is 500 gold and three of item 2001.
    Board()->db->SetStageStar(1, 2);
    Relogin();
    EnterGame();
    // Reads the purse at each call, so the same lambda gives the amount before and after the
    // fetch.
    const auto gold = [this] {
        return server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::Gold)->count;
    };
    const int64_t before = gold();
    EXPECT_TRUE(Wait(Logic()->FetchStarReward(1, 1)));
    EXPECT_EQ(gold(), before + 500);
    Relogin();
    EnterGame();
    EXPECT_THAT(Logic()->throughStages()[1]->getRewardList, ElementsAre(1));
    Board()->db->serverFightData = nullptr;
    EXPECT_EQ(Logic()->OracleRewardRed(1), 0);
    // Asked again, or before the stars are there, it gives nothing.
    EXPECT_FALSE(Board()->FetchStarReward(1, 1));
    EXPECT_FALSE(Board()->FetchStarReward(1, 2));
    EXPECT_EQ(gold(), before + 500);
}

TEST_F(OracleLogicTest, TheStandInsMerchantTakesDiamondsAndGrantedBoardItemsGoToTheRun) {
    EnterRun(1, 5);
    Reveal(1, 6);
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const auto diamonds = [&] { return purse->Record(standin::MoneyAnswers::Currency::SystemYB)->count; };
    const int64_t before = diamonds();
    List<MysticalPersonInteractResult> results;
    const auto owner = New<Object>();
    Logic()->MysticalPersonInteractResultEvent.Add(owner,
                                                   [&](const MysticalPersonInteractResult& r) { results.Add(r); });
    // Each deal is settled before the next one begins, because the price depends on how many were
    // made: 1, then 2, then 4.
    Logic()->MysticalTransaction(6);
    Settle();
    Logic()->MysticalTransaction(6);
    Settle();
    EXPECT_EQ(diamonds(), before - 3); // 1, then 2
    // The merchant is paid in diamonds, so the run's own coins stay at their starting amount.
    EXPECT_EQ(Run()->GetItemCount(Board()->Money()), OracleAnswers::StartingMoney);

    // Both kinds are emptied, so that neither can cover the price of 4.
    purse->Add(standin::MoneyAnswers::Currency::SystemYB, -diamonds());
    purse->Add(standin::MoneyAnswers::Currency::RechargeYB,
               -purse->Record(standin::MoneyAnswers::Currency::RechargeYB)->count);
    Logic()->MysticalTransaction(6); // 4 asked, none held
    Settle();
    ASSERT_EQ(results.Count(), 3);
    EXPECT_TRUE(results[1].isSuccess);
    EXPECT_FALSE(results[2].isSuccess);
    // A failed deal does not count, so it does not raise the price of the next one.
    EXPECT_EQ(As<MysticalData>(Board()->db->serverFightData->allScene[1]->allGridDic[6]->gridData)->transactionCount,
              2);

    const int held = Board()->db->serverFightData->GetItemCount(2);
    // Three of item 2, granted through the general reward path, must land in the server's run,
    // where board items are kept.
    server.Get<standin::RewardAnswers>()->Grant({Reward{eRewardType::OracleItem, 0, 2, 3}});
    EXPECT_EQ(Board()->db->serverFightData->GetItemCount(2), held + 3);
}

/// A person's fight answered as won, lost, lost with a rebirth, or refused.
struct PersonFight {
    eOracleResult state;
    // Whether the logic is left holding a record to play, seen in placeFightData.
    bool fights;
    bool revives;
    double hpDuringFight; // of every hero, while the replay plays
};

// Runs one test body over several answer states; the values stand in the list at the end.
class OraclePersonFightTest : public OracleLogicTest, public testing::WithParamInterface<PersonFight> {};

TEST_P(OraclePersonFightTest, TheAnswerDecidesTheFightAndTheHealthTheBoardComesBackTo) {
    const PersonFight& c = GetParam();
    EnterRun(2, 2); // beside the challenger on 3
    const Ref<battle::PlaceFightData> record =
        server.Get<standin::BattleAnswers>()->Record(OracleAnswers::WinningRecord);
    const auto answered = New<hero::HeroPercentPros>();
    // Every answer carries the same 0.5 health, so the differences between the cases come from the
    // state alone.
    for (const Guid hero : Heroes())
        answered->allHeroPros.Set(hero, {{hero::EPercentType::HP, 0.5}, {hero::EPercentType::MP, 0.2}});
    gate.On(IOracleServer::MysticalChallenge, [&](const Ref<GridPosData>&) {
        auto answer = New<ChallengeResult>();
        answer->state = c.state;
        answer->placeFightData = record;
        answer->heroPros = answered;
        // Tiles and items are handed back as the client already holds them, so health, record and
        // state are what the answer brings.
        answer->allGridDic = Run()->allScene[2]->allGridDic;
        answer->getItemDic = Run()->getItemDic;
        return answer;
    });
    Wait(Logic()->MysticalChallenge(3));
    log.TakeWarnings();
    EXPECT_EQ(static_cast<bool>(Logic()->placeFightData), c.fights);
    EXPECT_EQ(Logic()->isRevive, c.revives);
    for (const Guid hero : Heroes()) {
        // Won or lost, the answer's 0.5 is taken at once. A refusal leaves the run at 1 although
        // the answer carries other health and a record. With a rebirth the run shows 0 and the 0.5
        // is kept aside.
        EXPECT_DOUBLE_EQ(Run()->GetHeroHp(hero), c.hpDuringFight);
        if (c.revives) // what the board shows once the team has fallen
            EXPECT_DOUBLE_EQ(Logic()->heroProsPercentTemp->allHeroPros[hero][hero::EPercentType::HP], 0.5);
    }
    // Leftover values here would be mistaken for a revival still to be shown.
    if (!c.revives)
        EXPECT_FALSE(Logic()->heroProsPercentTemp);
}

INSTANTIATE_TEST_SUITE_P(Answers, OraclePersonFightTest,
                         testing::Values(PersonFight{eOracleResult::Success, true, false, 0.5},
                                         PersonFight{eOracleResult::Failed, true, false, 0.5},
                                         PersonFight{eOracleResult::Revive, true, true, 0},
                                         PersonFight{eOracleResult::Tips, false, false, 1}));

} // namespace
} // namespace game::oracle
