/*
 * Answers questions about one tile or one run by joining its saved record with table rows and
 * tuning values, without changing the record. For monsters the path runs from GetMonsterPros
 * through GetReduceHpRate to the lightning row of the skill items. The price and the two
 * permission checks only gather the numbers and flags here; TradePrice, StarRewardFetchable and
 * WeaponRefusalOf decide on them.
 */
#include "modes/oracle/rules/GridRules.h"

#include "battle/rules/BattlePublic.h"
#include "framework/log/MyLog.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "records/oracle/GridData.h"
#include "records/oracle/OraclePublicDatas.h"

namespace game::oracle {

using OracleEnum::eOracleGridType;

Ref<Oracle_box_item> BoxTableItem(const BoxGridData& box) {
    const Ref<Oracle_box_item> row = Oracle_box_Table::Find(box.boxId);
    if (!row)
        MyLog::LogError("Oracle BoxTableItem Oracle_box_Table not find id={0}", box.boxId);
    return row;
}

Ref<Oracle_item_effect> ItemTableItem(const ItemGridData& item) {
    const Ref<Oracle_item_effect> row = Oracle_effect_Table::Find(item.itemid);
    if (!row)
        MyLog::LogError("Oracle ItemTableItem Oracle_item_effect not find id={0}", item.itemid);
    return row;
}

// The rate comes from the lightning skill item: value1 for plain and star monsters, value2 for the
// boss. Other tile kinds give 0, and so does a missing table or row, which GetMonsterPros then
// treats as no loss.
int GetReduceHpRate(eOracleGridType type) {
    const Ref<Oracle_effect_Table> table = Oracle_effect_Table::singleton();
    const Ref<Oracle_item_effect> lightning =
        table ? table->GetItemBySkillType(OracleEnum::OracleItemSkillType::Lightning) : nullptr;
    if (!lightning) {
        MyLog::LogError("OracleLogic MonsterData Oracle_effect_Table=null,type=OracleItemSkillType.Lightning");
        return 0;
    }
    switch (type) {
    case eOracleGridType::Monster:
    case eOracleGridType::StartMonster:
        return lightning->value1;
    case eOracleGridType::Boss:
        return lightning->value2;
    default:
        return 0;
    }
}

std::optional<Dict<Guid, battle::PropertySet>> GetMonsterPros(const MonsterData& monster, eOracleGridType type) {
    Dict<Guid, battle::PropertySet> monsters = battle::BattlePublic::GetAllMonsterHP(monster.stageID);
    if (monster.lightningCount <= 0)
        return monsters;
    // Strikes add up on the starting HP instead of compounding: a rate of 20 and two strikes give
    // 20 / 100 * 2 = 0.4, so 1000 HP shows as about 600. The rate is made a float first because 20
    // / 100 in integers is 0.
    const float reduce =
        static_cast<float>(GetReduceHpRate(type)) / 100.0f * static_cast<float>(monster.lightningCount);
    if (reduce <= 0)
        return monsters;
    // From 1 upwards the factor 1 - reduce would be zero or negative; four strikes at a rate of 25
    // reach exactly 1.
    if (reduce >= 1) {
        MyLog::LogError("MonsterData GetMonsterPros reduceHp={0} lightningCount={1} stage_id={2}", reduce,
                        monster.lightningCount, monster.stageID);
        return std::nullopt;
    }
    // Bound by reference, so the scaling lands in the dictionary that is returned. An entry whose
    // current HP is absent or not above 0 stays in it unscaled.
    for (auto& [guid, pros] : monsters) {
        double* hp = pros.Find(battle::ProType::HP_Current);
        if (hp && *hp > 0)
            *hp *= 1 - reduce;
        else
            MyLog::LogError("MonsterData GetMonsterPros hp={0} stage_id={1}", hp ? *hp : 0.0, monster.stageID);
    }
    return monsters;
}

int64_t GetCostRmb(const MysticalData& person) {
    const Values& values = Values::Get();
    return TradePrice(person.transactionCount, values.InitMoney, values.UpRate);
}

// The chapter id goes unused: the stars and the fetched list both come from the stage, so the
// caller must pass the stage of the reward's own chapter.
bool CanFetchStarReward(const OracleStage& stage, int, const Oracle_star_reward_item& starReward) {
    return StarRewardFetchable(stage.star, starReward.starCount, stage.getRewardList.Contains(starReward.id));
}

bool CanBuyWeapon(const FightDataTemp& run, const Oracle_weapon_item& item) {
    const int money = run.GetItemCount(Values::Get().MysteriousBuyItemId);
    const Ref<MagicalWeaponData>& weapons = run.magicalWeapon;
    // A run without weapon data yields false for both flags, so it counts as nothing bought and
    // nothing offered.
    switch (WeaponRefusalOf(money, item.price, weapons && weapons->alreadyBuyWeaponList.Contains(item.id),
                            weapons && weapons->goddessRandomWeaponList.Contains(item.id))) {
    case WeaponRefusal::None:
        return true;
    case WeaponRefusal::TooDear:
        MyLog::LogError("Oracle FightDataTemp CanBuyWeapon id={0} moenyCount={1},item.price={2}", item.id, money,
                        item.price);
        return false;
    case WeaponRefusal::Bought:
        MyLog::LogError("Oracle FightDataTemp CanBuyWeapon alreadyBuyWeaponList Contains id={0} ", item.id);
        return false;
    case WeaponRefusal::NotOffered:
        MyLog::LogError("Oracle FightDataTemp CanBuyWeapon goddessRandomWeaponList not Contains id={0}", item.id);
        return false;
    }
    // Each case above returns, so only a value outside them gets here, and it refuses the
    // purchase.
    return false;
}

} // namespace game::oracle
