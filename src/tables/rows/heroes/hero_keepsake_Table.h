#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"

namespace game {

struct KeepsakeGroup {
    int keepsakeID = 0;
    int weight = 0;
};

/// A hero's personal profile, keepsakes and relation rewards.
struct hero_keepsake_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    // By relation stage: what it and the earlier ones unlock, what it alone unlocks, and its reward. A stage that
    // unlocks nothing counts as unlocking -1.
    const Dict<int, List<int>>& RelationUnlock() const { return relationUnlock; }
    const Dict<int, List<int>>& CurRelationReward() const { return curRelationUnlock; }
    const Dict<int, int>& RelationReward() const { return relationReward; }

    bool GetRewardByRelation(int relation, int& rewardId) const;
    bool IsContainItem(int itemID) const { return itemsList.Contains(itemID); }

    int id = 0;
    int gift_type = 0;
    int day_weight = 0;
    int night_weight = 0;
    int probability_keepsake = 0;
    int height = 0;
    int weight = 0;
    int story_unlock = 0;
    int head_unlock = 0;
    int body_unlock = 0;
    int effect_unlock = 0;
    List<KeepsakeGroup> keepsakes; // one for each heart level
    List<KeepsakeGroup> gemeralKeepsakes;
    List<int> hobbyIdArr;
    List<int> foodIdArr;
    int age = 0; // -1: not told
    std::string _relation_unlock1;
    std::string _relation_unlock2;
    std::string _relation_unlock3;
    std::string _relation_unlock4;
    int relation_reward2 = 0;
    int relation_reward3 = 0;
    int relation_reward4 = 0;

    // Derived by Init.
    List<int> itemsList;
    Dict<int, List<int>> curRelationUnlock;
    Dict<int, List<int>> relationUnlock;
    Dict<int, int> relationReward;
};

struct hero_keepsake_Table : SingletonTable<hero_keepsake_Table, hero_keepsake_ITEM> {};

} // namespace game
