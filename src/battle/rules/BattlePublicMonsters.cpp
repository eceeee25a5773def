/*
 * Works out a monster's properties and HP for a stage, and checks the stages that other tables
 * name. A monster marked isspecial brings its fixed values in its own row; for the others, Scaling
 * picks a level, a system and a type row and multiplies their factors. The property, power and HP
 * queries all follow this split, and each has its own answer for when a row is missing. The stage
 * preview builds on it by walking groups, waves and slots and keying each monster by its place.
 */
#include "battle/rules/BattlePublic.h"

#include "battle/rules/tables/MonsterScaling.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"

namespace game::battle {
namespace {

using enum ProType;

constexpr int MonsterCamp = 2;
// Below 1, so Scaling passes over it and goes on to the stage's level.
constexpr int NoRaidLevel = -1;

/// The rows that scale a monster in a stage.
struct Scaling {
    Scaling(const monster_ITEM& monster, int stageID, int raidStageLv) {
        const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(stageID);
        // Takes the first value that is at least 1. With a monster level of 0, a raid level of -1
        // and a stage level of 30 the level is 30; a monster level of 12 would win over both.
        // Without a stage the level falls back to 1, and the system and type to ID 0.
        const auto ownOr = [](int own, int other) { return own >= 1 ? own : other; };
        level = ownOr(monster.monster_lv, ownOr(raidStageLv, stage ? stage->monsterlv : 1));
        attr = monster_attr_Table::singleton()->GetItemByID(level);
        system = monster_playsysr_Table::singleton()->GetItemByID(ownOr(monster.mSys, stage ? stage->mSys : 0));
        type = monster_type_Table::singleton()->GetItemByID(ownOr(monster.mType, stage ? stage->mType : 0));
    }

    // Has to hold before Scale or Hp is called, as they dereference these rows without a test.
    bool IsComplete() const { return attr && system && type; }

    // The member pointer selects the same factor in both rows. An own factor of 1.5 on a base of
    // 1000, with 1.2 from the system and 0.5 from the type, gives 900.
    double Scale(double ownFactor, double base, double MonsterFactors::* factor) const {
        return ownFactor * base * (*system).*factor * (*type).*factor;
    }
    double Hp(const monster_ITEM& monster) const { return Scale(monster.hp_pro, attr->hp, &MonsterFactors::hp_pro); }

    int level = 0;
    Ref<monster_attr_ITEM> attr;
    Ref<MonsterFactors> system;
    Ref<MonsterFactors> type;
};

Ref<monster_ITEM> FindMonster(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables ? tables->_Monster->GetItemByID(id) : nullptr;
}

Ref<npcgroup_ITEM> FindGroup(const StageNpcGroup& entry) {
    return TableMgr::singleton()->_NpcGroup->GetItemByID(entry.NpcGroupID);
}

// These values are taken from the row as they are, and the monster starts at full HP.
void SetFixedProperties(PropertySet& pros, const monster_ITEM& monster) {
    pros.Set(HP_Current, monster.hp);
    pros.Set(HP_Max, monster.hp);
    pros.Set(Attack, monster.atk);
    pros.Set(Physics_Defense, monster.def_p);
    pros.Set(Magic_Defense, monster.def_m);
    pros.Set(Crit, monster.critical);
    pros.Set(Dodge, monster.dodge);
}

// Overwrites the level and the five resistances that GetMonsterPro has filled in before. HP goes
// into HP_Max alone here; the stage preview reports it as HP_Current.
void SetScaledProperties(PropertySet& pros, const monster_ITEM& monster, const Scaling& by) {
    using Factors = MonsterFactors;
    const monster_attr_ITEM& base = *by.attr;
    pros.Set(Level, base.lvl_display);
    pros.Set(HP_Max, by.Hp(monster));
    pros.Set(Attack, by.Scale(monster.atk_pro, base.atk, &Factors::atk_pro));
    pros.Set(Physics_Defense, by.Scale(monster.def_p_pro, base.def_p, &Factors::def_p_pro));
    pros.Set(Magic_Defense, by.Scale(monster.def_m_pro, base.def_m, &Factors::def_m_pro));
    pros.Set(Crit, by.Scale(monster.critical_pro, base.critical, &Factors::critical_pro));
    pros.Set(Dodge, by.Scale(monster.dodge_pro, base.dodge, &Factors::dodge_pro));
    pros.Set(Fire_D, by.Scale(monster.res_fire_pro, base.res_fire, &Factors::res_fire_pro));
    pros.Set(Thunder_D, by.Scale(monster.res_thunder_pro, base.res_thunder, &Factors::res_thunder_pro));
    pros.Set(Water_D, by.Scale(monster.res_water_pro, base.res_water, &Factors::res_water_pro));
    pros.Set(Wind_D, by.Scale(monster.res_wind_pro, base.res_wind, &Factors::res_wind_pro));
    pros.Set(Dark_D, by.Scale(monster.res_dark_pro, base.res_dark, &Factors::res_dark_pro));
}

// Gives no value for an ID below 1, an unknown monster or an incomplete scaling, so that
// GetAllMonsterHP can leave the slot out rather than count it as 0.
std::optional<double> MonsterHp(int id, int stageID) {
    const Ref<monster_ITEM> monster = id > 0 ? FindMonster(id) : nullptr;
    if (!monster)
        return std::nullopt;
    if (monster->isspecial != 0)
        return monster->hp;
    const Scaling scaling(*monster, stageID, NoRaidLevel);
    return scaling.IsComplete() ? std::optional(scaling.Hp(*monster)) : std::nullopt;
}

} // namespace

PropertySet BattlePublic::GetMonsterPro(int mID, int stageID, int raidStageLv) {
    const Ref<monster_ITEM> monster = FindMonster(mID);
    if (!monster)
        return {};
    // Made for special monsters too, since their Level comes from it.
    const Scaling scaling(*monster, stageID, raidStageLv);
    PropertySet pros{{MP_Current, monster->mp},     {MP_Max, monster->mp},
                     {HP_Assist, monster->hp_add},  {Attack_Assist, monster->atk_add},
                     {Fire_D, monster->res_fire},   {Thunder_D, monster->res_thunder},
                     {Water_D, monster->res_water}, {Wind_D, monster->res_wind},
                     {Dark_D, monster->res_dark},   {Level, scaling.level}};
    // What is set above stands for every monster found; when a scaling row is missing it is all
    // that the caller gets, without HP_Max or Attack.
    if (monster->isspecial != 0)
        SetFixedProperties(pros, *monster);
    else if (scaling.IsComplete())
        SetScaledProperties(pros, *monster, scaling);
    return pros;
}

// Answers 1 when a row is missing, which leaves the power as it was.
double BattlePublic::GetPowerRadio(int mID, int stageID, int raidStageLv) {
    const Ref<monster_ITEM> monster = FindMonster(mID);
    if (!monster)
        return 1;
    if (monster->isspecial != 0)
        return monster->special_power_ratio;
    const Scaling scaling(*monster, stageID, raidStageLv);
    return scaling.IsComplete() ? scaling.attr->normal_power_ratio : 1;
}

Guid BattlePublic::GetMonsterGuid(int stageid, int npcGroupIndex, int npcIdIndex, int id, int camp, int pos) {
    std::array<uint8_t, 16> bytes{};
    // Each int is cut to its low byte, so a stage ID of 300 is stored as 44. The six values fill
    // the first six bytes and the other ten stay 0.
    std::ranges::copy(std::array{stageid, npcGroupIndex, npcIdIndex, id, camp, pos}, bytes.begin());
    return Guid::FromBytes(bytes);
}

Dict<Guid, PropertySet> BattlePublic::GetAllMonsterHP(int stageID) {
    Dict<Guid, PropertySet> monsters;
    const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(stageID);
    for (int groupIndex = 0; stage && groupIndex < stage->npcGroups.Count(); ++groupIndex) {
        const Ref<npcgroup_ITEM> group = FindGroup(*stage->npcGroups[groupIndex]);
        // A group without a row is skipped, but its index is still used up, so the IDs of later
        // groups do not shift.
        for (int wave = 0; group && wave < group->npcIds.Count(); ++wave) {
            const List<int>& ids = group->npcIds[wave]->ids;
            // Slots count from 1 and the list from 0. The slot is part of the ID, so the same
            // monster standing twice in a wave gets two entries.
            for (int slot = 1; slot <= ids.Count(); ++slot)
                if (const std::optional<double> hp = MonsterHp(ids[slot - 1], stageID))
                    monsters.Set(GetMonsterGuid(stageID, groupIndex, wave, ids[slot - 1], MonsterCamp, slot),
                                 {{HP_Current, *hp}});
        }
    }
    return monsters;
}

// An unknown stage has no entries and sums to 0.
double BattlePublic::GetStageAllMonsterHP(int stageID) {
    double total = 0;
    for (const auto& [id, pros] : GetAllMonsterHP(stageID))
        total += pros[HP_Current];
    return total;
}

void BattlePublic::TableCheckStage(int stageID, const std::string& msg) {
    if (!TableMgr::singleton()->_Stage->CheckID(stageID))
        MyLog::LogError("{0} 页签{1}:stageID {2} 不存在！", TableMgr::DataError(), msg, stageID);
}

void BattlePublic::TableCheckStageMonsterSame(int stageID, const std::string& msg) {
    const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(stageID);
    // TableCheckStage looks the ID up again and logs that it is missing.
    if (!stage)
        return TableCheckStage(stageID, msg);
    for (const auto& entry : stage->npcGroups) {
        const Ref<npcgroup_ITEM> group = FindGroup(*entry);
        if (!group)
            continue;
        const auto report = [&](const char* format) {
            MyLog::LogError(format, TableMgr::DataError(), msg, stageID, group->ID);
        };
        // A group can be reported more than once: for its looptype, and again for each wave that
        // is found to be random.
        if (group->looptype != 1)
            report("{0} 页签{1}:stage {2} 页签中的npcgroup id {3}页签对应的列 looptype 值错误必须等于1！");
        for (const auto& wave : group->npcIds)
            if (stage_ITEM::CheckMonsterIDsIsRandom(wave->ids))
                report("{0} 页签{1}:stage {2} 页签中的npcgroup id {3}页签对应的阵容不可随机！");
    }
}

} // namespace game::battle
