#pragma once

// Relation (favour) and heart values turn into levels here. A value equal to a level's cumulative need already counts
// as the next level.

#include "base/Dict.h"
#include "base/Numeric.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "tables/SingletonTable.h"

#include <algorithm>
#include <cstdint>

namespace game::hero {

/// A relation (favour) or heart value with a gain added, by the server as it grants the gain and by the client as it
/// takes the push or previews a gift. The sum is kept to an int's range: a value that wrapped to the other end would
/// drop the hero to its first level.
constexpr int AddRelationGain(int held, int gain) {
    return SaturatingAdd(held, gain);
}

/// One relation level of a job.
struct favour_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int favour_lv = 0;
    int favour_stage = 0;
    int favour_exp = 0; // what passing this level needs
    int job_type = 0;
    // What this level adds to Attack, HP_Max, Attack_Assist and HP_Assist.
    float ap = 0;
    float hp = 0;
    float ap_a = 0;
    float hp_a = 0;
};

/// The name of the relation level with the same id.
struct favour_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string favour_name;
    std::string favour_des;
};

struct heartbeat_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int heartbeat_level = 0;
    int heartbeat_value = 0; // what passing this level needs
};

/// Lookups give null, or -1 where they give a number, for a job without rows.
class favour_Table : public SingletonTable<favour_Table, favour_ITEM> {
public:
    /// The bonus of that level and those below it.
    const battle::PropertySet* GetAttr(int job, int level) const;
    /// Stage to the summed needs of its levels.
    const Dict<int, int>* GetStageExp(int job) const { return jobStageExpPairs.Find(job); }
    Ref<favour_ITEM> GetFavourItemByLv(int job, int level) const;
    const Dict<int, Ref<favour_ITEM>>* GetFavoursByHeroJob(int job) const { return jobLevelFavourPairs.Find(job); }
    /// The level that a total value reaches; -1 when the job has no needs.
    int GetFavourLvByExp(int job, int value) const;
    /// 0 for a job without rows.
    int MaxFavourLevel(int job) const;
    /// The part of a total value inside its level, or the whole total past the last need; -1 without needs.
    int SwitchToLevelExp(int job, int value) const;

    int minFavourLv = INT32_MAX;

private:
    void InitImp(TableInitType initType) override;

    Dict<int, Dict<int, Ref<favour_ITEM>>> jobLevelFavourPairs;
    Dict<int, List<int>> levelExpPairs;
    Dict<int, Dict<int, int>> jobStageExpPairs;
    Dict<int, Dict<int, battle::PropertySet>> jobLevelAttrPairs;
};

struct favour_s_Table : SingletonTable<favour_s_Table, favour_s_ITEM> {};

class heartbeat_Table : public SingletonTable<heartbeat_Table, heartbeat_ITEM> {
public:
    /// 1 + the cumulative needs that the value reaches, at most MaxLevel.
    int GetLevelByValue(int64_t value) const;
    Ref<heartbeat_ITEM> GetItemByLevel(int level) const { return LevelItems.Get(level); }
    Ref<heartbeat_ITEM> GetItemByHeartUpValue(int64_t value) const { return GetItemByLevel(GetLevelByValue(value)); }
    /// The part of a total inside its level; 0 when that level has no row.
    int64_t GetLevelValueBySumValue(int64_t value) const;

    int64_t MaxExp = 0;
    int MaxLevel = 0;

private:
    void InitImp(TableInitType initType) override;

    List<int64_t> HeartUpLevelValues;
    Dict<int, Ref<heartbeat_ITEM>> LevelItems;
};

} // namespace game::hero
