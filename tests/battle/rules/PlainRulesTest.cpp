#include "battle/rules/properties/CombatAttr.h"
#include "battle/rules/random/RateManager.h"
#include "battle/rules/status/BaseStatus.h"
#include "battle/rules/status/DynamicGroup.h"
#include "records/battle/record/PlaceFightData.h"
#include "tests/support/Expect.h"

namespace game::battle {
namespace {

using testing::ElementsAre;

TEST(RateManagerTest, Sequences) {
    RateManager rates;
    const auto draws = [&](int seed) {
        rates.SetRaidSeed(seed);
        return List{rates.GetRate(), rates.GetRate(), rates.GetRate()};
    };
    EXPECT_THAT(draws(0), ElementsAre(8011, 4318, 3977));
    EXPECT_THAT(draws(-100), ElementsAre(-5689, -2582, -1323));
    EXPECT_EQ(draws(INT32_MAX).First(), 5250);

    rates.SetRaidSeed(0);
    EXPECT_TRUE(rates.GetRateOk(8011));
    EXPECT_FALSE(rates.GetRateOk(0.4317f));
    EXPECT_EQ(rates.GetRange(10, 20), 13);
}

TEST(StatusTest, ConditionsCallbacksAndChains) {
    BaseStatus status;
    List<int> changes;
    status.KeyStatusChangeCallBack = [&](int key, bool state) { changes.Add(state ? key : -key); };
    status.SetKeyStatusCondition(1, true, {}, {8});
    status.SetTrueKeyToFalse(1, {2});
    status.SetTrueKeyToTrue(1, {4});
    status.SetFalseKeyToTrue(2, {16});

    status.baseValue = 2 | 8;
    status.SetKeyStatus(1, true);
    status.SetKeyStatus(8, false);
    status.SetKeyStatus(1, true);
    status.SetKeyStatus(1, true);
    EXPECT_THAT(changes, ElementsAre(-8, 1, -2, 16, 4));
}

TEST(StatusTest, TimedBits) {
    CharacterStatus status;
    status.AddStatusTime(1, 1);
    status.AddStatusTime(2, 5);
    status.AddStatusTime(4, 5);
    status.SetKeyStatus(4, false);
    status.FixUpdate(1);
    EXPECT_EQ(status.baseValue, 2);
    EXPECT_THAT(status.BuffTime().Keys(), ElementsAre(2));
}

TEST(CombatAttrTest, RevisionsOutliveANewInitialValue) {
    constexpr auto Attack = CombatAttrType::CombatAttrType_Attack;
    CombatAttr attributes;
    attributes.Init({{2, 100}});
    attributes.Revise(Attack, 5);
    EXPECT_EQ(attributes.GetValue(Attack), 105);
    attributes.Refresh({{2, 10}});
    EXPECT_EQ(attributes.GetValue(Attack), 15);
    EXPECT_EQ(ToNumber(CombatAttrType::CombatAttrType_Count), 29);
}

TEST(DynamicGroupTest, RelationsAreDirected) {
    using enum DynamicGroup::eGroupState;
    DynamicGroup groups;
    groups.SetSingleState(Enemy, 101, 1);
    DynamicGroup::eGroupState state{};
    EXPECT_TRUE(groups.TryGet(101, 1, state) && state == Enemy);
    EXPECT_TRUE(!groups.TryGet(1, 101, state) && state == Neutral);
    EXPECT_TRUE(!groups.TryGet(101, 2, state) && state == Friend);
}

TEST(BattleRecordTest, StatisticsAreSummedByLane) {
    const auto stats = New<FightStatsData>();
    for (const int slot : {2, 8, 3})
        stats->roleStatsDatas.Add(slot, New<RoleStatsData>())->datas.Add(Stats::Damage, slot * 10);
    PlaceFightData battle;
    battle.fightStatsDatas.Add(1, stats);
    EXPECT_THAT(stats->GetTeameValues(Stats::Damage), ElementsAre(0, 100, 30));
    EXPECT_EQ(battle.GetCampAllDamage(1), 130);
    EXPECT_EQ(battle.GetCampAllDamage(2), 0);
}

} // namespace
} // namespace game::battle
