/*
 * Derives the relation and heart states of hero templates from their stored values and the tables.
 * The calculating methods build a new object and return null when a row is missing, and their
 * callers decide what to store. Relation states are built together in one pass, heart states when
 * first asked for. A changed value must be in its record before the change method runs, because
 * the recompute reads the record and the passed value goes only to the event.
 */
#include "heroes/hero/HeroPublicLogic.h"
#include "heroes/hero/api/RelationTables.h"
#include "heroes/hero/api/Values.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"

namespace game::hero {

void HeroPublicLogic::InitHeroRelationData() {
    // Old states are dropped first, so without a hero table the dictionary stays empty.
    HeroRelationDataDic.Clear();
    const Ref<HeroTable> heroes = HeroTable::singleton();
    if (!heroes)
        return;
    const int heroMaxID = Values::Get().heroMaxID;
    for (const Ref<hero_ITEM>& row : heroes->items())
        if (row->id <= heroMaxID)
            if (const Ref<HeroRelationData> relation = CaluateHeroRelationData(row->id))
                HeroRelationDataDic.Set(row->id, relation);
}

Ref<HeroRelationData> HeroPublicLogic::CaluateHeroRelationData(int heroID) const {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row) {
        LogError("HeroPublicLogic CaluateHeroRelationData heroItem==null, heroID:{0}", heroID);
        return nullptr;
    }
    const Ref<favour_Table> favours = favour_Table::singleton();
    if (!favours)
        return nullptr;
    const Ref<CityRelationData> record = HeroRelationMsges.Get(heroID);
    // A template without a record starts from 0 and still gets a full state.
    const int value = record ? record->relationNum : 0;
    const std::optional<FavourLevel> reached = ReachedFavourLevel(*favours, row->job, value);
    if (!reached)
        return nullptr;
    const auto& [level, favour, name] = *reached;

    const Ref<HeroRelationData> relation = New<HeroRelationData>();
    relation->relationLevel = level;
    relation->heroID = heroID;
    relation->relationValue = value;
    relation->stage = favour->favour_stage;
    relation->relationLevelStr = name->favour_name;
    relation->isMaxLv = level == favours->MaxFavourLevel(row->job);
    if (relation->isMaxLv) {
        const Ref<favour_ITEM> previous = level >= 1 ? favours->GetFavourItemByLv(row->job, level - 1) : nullptr;
        relation->isFill = true;
        // The top level has no further goal, so value and limit both take the previous level's
        // favour_exp: if that is 500, the state reads 500 of 500. If the top level is 0, both are
        // 0.
        relation->relationValueForLevel = relation->levelLimitValue = previous ? previous->favour_exp : 0;
    } else {
        relation->isFill = false;
        relation->relationValueForLevel = favours->SwitchToLevelExp(row->job, value);
        relation->levelLimitValue = favour->favour_exp;
        // The text rows numbered by level name the levels of every job.
        const Ref<favour_s_ITEM> next = favour_s_Table::Find(level + 1);
        // A missing text row for the next level leaves an empty name and is not treated as an
        // error.
        relation->nextLevelRelationLevelStr = next ? next->favour_name : std::string();
    }
    return relation;
}

std::optional<HeroPublicLogic::FavourLevel> HeroPublicLogic::ReachedFavourLevel(const favour_Table& favours, int job,
                                                                                int value) const {
    // The level is found from the job and value, its row from the job and level, and its name from
    // that row's id. Both rows must exist, so a returned level can be used without null tests.
    const int level = favours.GetFavourLvByExp(job, value);
    const Ref<favour_ITEM> favour = favours.GetFavourItemByLv(job, level);
    if (!favour) {
        LogError("favoutItem is null,relationLevel:{0}", level);
        return std::nullopt;
    }
    const Ref<favour_s_ITEM> name = favour_s_Table::Find(favour->id);
    if (!name) {
        LogError("favoutItem_s is null,id:{0}", favour->id);
        return std::nullopt;
    }
    return FavourLevel{level, favour, name};
}

void HeroPublicLogic::HeroRelationValueChange(int heroID, int value) {
    // Only an existing entry is replaced; a template left out of the first pass gets an error line
    // and no state. If the recompute fails, the old state stays. The event is raised in each of
    // these cases.
    if (HeroRelationDataDic.Find(heroID)) {
        if (const Ref<HeroRelationData> relation = CaluateHeroRelationData(heroID))
            HeroRelationDataDic.Set(heroID, relation);
    } else {
        LogError("HeroRelationDataDic not contain:{0}", heroID);
    }
    OnHeroRelationValueChanged.Raise(heroID, value);
}

Ref<HeroHeartUpData> HeroPublicLogic::CaluateHeroHeartUpData(int heroID) const {
    if (!HeroTable::Find(heroID)) {
        LogError("HeroPublicLogic CaluateHeroHeartUpData heroItem==null, heroID:{0}", heroID);
        return nullptr;
    }
    const Ref<heartbeat_Table> hearts = heartbeat_Table::singleton();
    if (!hearts)
        return nullptr;
    const Ref<HeartUpValueData> record = HeroHeartUpValueMsges.Get(heroID);
    const int64_t value = record ? record->heartUpValue : 0;
    const int level = hearts->GetLevelByValue(value);
    const Ref<heartbeat_ITEM> row = hearts->GetItemByLevel(level);
    if (!row) {
        LogError(" heartbeat item is null,Level:{0}", level);
        return nullptr;
    }
    const Ref<HeroHeartUpData> heart = New<HeroHeartUpData>();
    heart->level = level;
    heart->sumValue = value;
    // The two flags use different measures: isMaxLv compares the level, IsFill the total value.
    heart->isMaxLv = level == hearts->MaxLevel;
    heart->levelLimit = row->heartbeat_value;
    heart->IsFill = value >= hearts->MaxExp;
    // Once the total reaches MaxExp, the value inside the level is set to the limit, so the two
    // match.
    heart->levelValue = heart->IsFill ? heart->levelLimit : static_cast<int>(hearts->GetLevelValueBySumValue(value));
    return heart;
}

Ref<HeroHeartUpData> HeroPublicLogic::GetHeartUpData(int heroID) {
    if (const Ref<HeroHeartUpData> stored = HeroHeartUpDataDic.Get(heroID))
        return stored;
    const Ref<HeroHeartUpData> heart = CaluateHeroHeartUpData(heroID);
    // A failed calculation is not stored, so the next request tries again.
    if (heart)
        HeroHeartUpDataDic.Set(heroID, heart);
    return heart;
}

void HeroPublicLogic::HeroHeartUpValueChange(int heroID, int value) {
    // The state must have been asked for through GetHeartUpData before; otherwise an error is
    // logged and nothing is stored, though the event is still raised.
    if (HeroHeartUpDataDic.Find(heroID)) {
        if (const Ref<HeroHeartUpData> heart = CaluateHeroHeartUpData(heroID))
            HeroHeartUpDataDic.Set(heroID, heart);
    } else {
        LogError("HeroHeartUpDataDic not contain:{0}", heroID);
    }
    OnHeroHeartUpValueChanged.Raise(heroID, value);
}

List<int> HeroPublicLogic::GetHeroCardUnlockFuncID(int heroID) const {
    const Ref<HeroRelationData> relation = GetRelationData(heroID);
    const Ref<hero_ITEM> row = relation ? HeroTable::Find(heroID) : nullptr;
    const Ref<hero_keepsake_Table> keepsakes = row ? TableMgr::singleton()->_Hero_Keepsake : nullptr;
    const Ref<hero_keepsake_ITEM> keepsake = keepsakes ? keepsakes->GetItemByID(row->hero_keepsake_id) : nullptr;
    // Each lookup above yields null when the one before it failed, so one test here covers a
    // missing state, hero row, table or keepsake row.
    return keepsake ? keepsake->RelationUnlock().Get(relation->stage) : List<int>();
}

} // namespace game::hero
