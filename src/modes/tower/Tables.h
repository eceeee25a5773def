#pragma once

// The tower's levels, one row each with ids from 1 up without gaps, and the reward tiers of its two rankings.

#include "tables/SingletonTable.h"

#include <map>

namespace game::tower {

struct Tower_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    /// The stage of the level's fight.
    int tower_stage = 0;
    /// The level whose victory leads here.
    int unlock_id = 0;
    /// The floor number shown.
    int tower = 0;
    int zone = 0;
    // Server data that the client loads and does not read.
    int integral_floor = 0;
    int integral_round = 0;
    int integral_die = 0;
    int floor_round = 0;
    int floor_die = 0;
    int monster_hp = 0;
    int tower_reward = 0;
};

/// A reward tier: the places from `rank_min` to `rank_max`, both included.
struct Tower_rank_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int rank_min = 0;
    int rank_max = 0;
    int tower_rank_reward = 0;
    int zone_rank_reward = 0;
};

/// The rounds of the tower as the server plans them; the client loads no table of it.
struct Tower_Layer_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int round = 0;
    int layer = 0;
};

class Tower_Table : public SingletonTable<Tower_Table, Tower_ITEM> {
public:
    /// The last level id: the row count, once loaded.
    int towerMax = 0;

protected:
    void InitImp(TableInitType initType) override;
};

class Tower_rank_Table : public SingletonTable<Tower_rank_Table, Tower_rank_ITEM> {
public:
    /// The tier of the smallest `rank_max` not below `place`; beyond every tier the last one. `rank_min` is not read.
    /// Null, logged, without rows.
    Ref<Tower_rank_ITEM> FindRewardByPlace(int place) const;

    /// By `rank_max`, which must be unique.
    std::map<int, Ref<Tower_rank_ITEM>> babelRankingsRewards;

protected:
    void InitImp(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
};

} // namespace game::tower
