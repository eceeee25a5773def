/*
 * Checks the board's rules on data built by hand, with the client started but no game entered and
 * no window opened. Scene lays out nine tiles and attaches a BaseSceneLogic, which answers for
 * neighbours, doors and the kind of layer; the other tests call the rules for monster health,
 * prices, rewards and tile payloads directly. Refusals are checked twice, by the result and by the
 * error taken from the log.
 */
#include "battle/rules/BattlePublic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/GridRules.h"
#include "modes/oracle/rules/Tables.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;
using testing::ElementsAre;

Ref<OracleMapGrid> Tile(int pos, eOracleGridState state, eOracleGridType type = eOracleGridType::None,
                        Ref<GridBaseData> data = nullptr) {
    const Ref<OracleMapGrid> grid = New<OracleMapGrid>();
    grid->pos = pos, grid->state = state, grid->type = type, grid->gridData = std::move(data);
    return grid;
}

// Only the layer matters to these tests; it is what GetMysticalConnectLayer reports for the door.
Ref<TransferDoorData> DoorTo(int layer) {
    const Ref<TransferDoorData> door = New<TransferDoorData>();
    door->gridPos = GridPosData::Make(layer, 1);
    return door;
}

// Keeps the order of the list, so ElementsAre on the result checks the order as well as the tiles.
List<int> Places(const List<Ref<OracleMapGrid>>& grids) {
    List<int> places;
    for (const Ref<OracleMapGrid>& grid : grids)
        places.Add(grid->pos);
    return places;
}

class OracleLayerTest : public GameTest {
protected:
    OracleLayerTest() { StartClient(); }

    /// Every tile of the board revealed and empty, then those given.
    static Ref<BaseScene> Scene(int layer, int formwork, const List<Ref<OracleMapGrid>>& tiles = {}) {
        const Ref<BaseScene> scene = New<BaseScene>();
        scene->layer = layer;
        scene->oracle_itemid = 1;
        scene->oracle_formworkId = formwork;
        for (int pos = 1; pos <= 9; ++pos)
            scene->allGridDic.Add(pos, Tile(pos, eOracleGridState::Hidden));
        // Set replaces the plain tile already at that position, so the board keeps exactly nine.
        for (const Ref<OracleMapGrid>& tile : tiles)
            scene->allGridDic.Set(tile->pos, tile);
        // Init ties the logic to the scene; the tests reach it afterwards through
        // scene->logicScene.
        New<BaseSceneLogic>()->Init(scene);
        return scene;
    }
};

TEST_F(OracleLayerTest, ALayerKnowsItsKindItsEffectAndItsNeighbours) {
    const Ref<BaseScene> first = Scene(1, 101,
                                       {Tile(5, eOracleGridState::Opened, eOracleGridType::Monster),
                                        Tile(2, eOracleGridState::Opened, eOracleGridType::Box),
                                        Tile(4, eOracleGridState::Hidden, eOracleGridType::Monster),
                                        Tile(9, eOracleGridState::Pass, eOracleGridType::Boss)});
    BaseSceneLogic& logic = *first->logicScene;
    EXPECT_TRUE(logic.IsMainLayer());
    EXPECT_FALSE(logic.IsMysticalLayer());
    EXPECT_FALSE(logic.IsLastLayer());
    EXPECT_EQ(logic.specialEffectType(), OracleEnum::SpecialEffectType::None);
    EXPECT_FALSE(logic.SpecialEffectTable());
    // Neighbours share a side, so the corners 1, 3, 7 and 9 are left out. The state does not
    // matter here: 4, 6 and 8 are still hidden.
    EXPECT_THAT(Places(*logic.GetNearGridDataArr(5)), ElementsAre(2, 4, 6, 8));
    // Tile 4 is a monster but hidden, tile 2 is opened but a box, and the monster on 5 itself is
    // not its own neighbour.
    EXPECT_THAT(Places(logic.GetNearOpenGridByType(5, eOracleGridType::Monster)), ElementsAre());
    // Tile 1 touches 2 and 4; only the box on 2 is opened.
    EXPECT_THAT(Places(logic.GetNearOpenGridByType(1, {eOracleGridType::Monster, eOracleGridType::Box})),
                ElementsAre(2));
    EXPECT_THAT(Places(logic.GetNoneList()), ElementsAre(9));
    // Without a door on the layer the answer is -1.
    EXPECT_EQ(logic.GetMysticalConnectLayer(), -1);
    // Position 0 lies outside 1 to 9, so the result is null and an error is logged.
    EXPECT_FALSE(logic.GetNearGridDataArr(0));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("OracleLogic ply=BaseSceneLogic GetNearGridDataArr pos=0 posArr=null"));

    // A missing tile is left out of the list, not returned as null.
    first->allGridDic.Remove(6);
    EXPECT_THAT(Places(*logic.GetNearGridDataArr(5)), ElementsAre(2, 4, 8));

    const Ref<BaseScene> second = Scene(2, 102);
    EXPECT_TRUE(second->logicScene->IsLastLayer());
    EXPECT_FALSE(second->logicScene->IsMainLayer());
    EXPECT_EQ(second->logicScene->specialEffectType(), OracleEnum::SpecialEffectType::Fire);
    EXPECT_EQ(second->logicScene->SpecialEffectTable()->value1, 10);

    const Ref<BaseScene> mystical =
        Scene(10000, 102, {Tile(3, eOracleGridState::Opened, eOracleGridType::RedTreasureDoor, DoorTo(3))});
    EXPECT_TRUE(mystical->logicScene->IsMysticalLayer());
    EXPECT_EQ(mystical->logicScene->GetMysticalConnectLayer(), 3);
}

TEST_F(OracleLayerTest, LightningLowersTheMonstersShownUntilNoneWouldBeLeft) {
    // Percent of full health lost for each strike.
    EXPECT_EQ(GetReduceHpRate(eOracleGridType::Monster), 20);
    EXPECT_EQ(GetReduceHpRate(eOracleGridType::Boss), 10);
    EXPECT_EQ(GetReduceHpRate(eOracleGridType::Box), 0);

    MonsterData monster;
    monster.stageID = 1;
    const Dict<Guid, battle::PropertySet> full = battle::BattlePublic::GetAllMonsterHP(1);
    // Without monsters the loop below would check nothing.
    ASSERT_GT(full.Count(), 0);
    // Two strikes at 20 percent take 40, leaving 0.6 of the full health.
    monster.lightningCount = 2;
    const auto struck = GetMonsterPros(monster, eOracleGridType::Monster);
    ASSERT_TRUE(struck);
    for (const auto& [guid, pros] : full)
        EXPECT_NEAR((*struck)[guid][battle::ProType::HP_Current], pros[battle::ProType::HP_Current] * 0.6, 1e-3);
    // Five strikes take 5 x 20 = 100 percent. Nothing would be left, so the result is null, with
    // reduceHp=1 in the log.
    monster.lightningCount = 5;
    EXPECT_FALSE(GetMonsterPros(monster, eOracleGridType::Monster));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("MonsterData GetMonsterPros reduceHp=1 lightningCount=5 stage_id=1"));
}

TEST_F(OracleLayerTest, PricesOfTradesAndWeaponsAndTheStarRewardsThatMayBeFetched) {
    MysticalData merchant;
    List<int> prices;
    // The count of trades made so far is the loop's own counter; the price starts at 1 and doubles
    // with each trade.
    for (merchant.transactionCount = 0; merchant.transactionCount < 4; ++merchant.transactionCount)
        prices.Add(GetCostRmb(merchant));
    EXPECT_THAT(prices, ElementsAre(1, 2, 4, 8));

    const Ref<Oracle_star_reward_item> atTwo = Oracle_star_reward_Table::Find(1);
    OracleStage stage;
    // Exactly the number needed, so the limit itself counts as enough.
    stage.star = 2;
    EXPECT_TRUE(CanFetchStarReward(stage, 1, *atTwo));
    stage.getRewardList.Add(1);
    EXPECT_FALSE(CanFetchStarReward(stage, 1, *atTwo));

    FightDataTemp run;
    run.getItemDic.Set(4, 3); // the money
    // Offers weapons 1 and 3, so each refusal below has its own cause: 3 is offered but too dear,
    // 2 is not offered, and 1 is refused once it has been bought.
    run.magicalWeapon->GoddessStart({1, 3}, false);
    EXPECT_TRUE(CanBuyWeapon(run, *Oracle_weapon_Table::Find(1)));
    EXPECT_FALSE(CanBuyWeapon(run, *Oracle_weapon_Table::Find(3))); // 20
    EXPECT_FALSE(CanBuyWeapon(run, *Oracle_weapon_Table::Find(2))); // not offered
    run.magicalWeapon->alreadyBuyWeaponList.Add(1);
    EXPECT_FALSE(CanBuyWeapon(run, *Oracle_weapon_Table::Find(1)));
    // One error for each refusal, in the order of the calls; the purchase that was allowed logs
    // nothing. The space ending the last text is part of the match.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Oracle FightDataTemp CanBuyWeapon id=3 moenyCount=3,item.price=20",
                            "Oracle FightDataTemp CanBuyWeapon goddessRandomWeaponList not Contains id=2",
                            "Oracle FightDataTemp CanBuyWeapon alreadyBuyWeaponList Contains id=1 "));
}

TEST_F(OracleLayerTest, PayloadsOfAnotherKindAreRefusedAndBoardItemsMerge) {
    const Ref<OracleMapGrid> box = Tile(3, eOracleGridState::Opened, eOracleGridType::Box, New<BoxGridData>());
    box->BoxData()->boxId = 2;
    EXPECT_EQ(BoxTableItem(*box->BoxData())->upToId, 3);
    // Asking a box tile for a monster's payload gives null and an error naming both kinds.
    EXPECT_FALSE(box->MonsterData());
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // Only the start is compared, as a stack trace follows it.
    EXPECT_THAT(errors[0], testing::StartsWith("Oracle pos=3 type=Box T=MonsterData StackTrace="));

    const Ref<reward::IRewardPublicPlugin> items = reward::RewardPublicPlugin::GetRewardPublic(eRewardType::OracleItem);
    ASSERT_TRUE(items);
    // Two default rewards: they may be combined, compare as equal and have no name.
    Reward a, b;
    EXPECT_TRUE(items->CheckRewardCombined(a));
    EXPECT_EQ(items->Compare(a, b), 0);
    EXPECT_EQ(items->GetRewardName(a), "");
}

} // namespace
} // namespace game::oracle
