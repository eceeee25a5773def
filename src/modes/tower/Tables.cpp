/*
 * Binds the tower's table columns to row fields and derives two things from the rows: the last
 * level id and a map of reward tiers by last place. Each InitImp runs the base first, because the
 * derived values are taken from items().
 */
#include "modes/tower/Tables.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "modes/tower/api/TowerRules.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game::tower {

void Tower_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(tower_stage, "tower_stage");
    c.FieldTitle(unlock_id, "unlock_id");
    c.FieldTitle(tower, "tower");
    c.FieldTitle(zone, "zone");
    c.FieldTitle(integral_floor, "integral_floor");
    c.FieldTitle(integral_round, "integral_round");
    c.FieldTitle(integral_die, "integral_die");
    c.FieldTitle(floor_round, "floor_round");
    c.FieldTitle(floor_die, "floor_die");
    c.FieldTitle(monster_hp, "monster_hp");
    c.FieldTitle(tower_reward, "tower_reward");
}

void Tower_rank_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(rank_min, "rank_min");
    c.FieldTitle(rank_max, "rank_max");
    c.FieldTitle(tower_rank_reward, "tower_rank_reward");
    c.FieldTitle(zone_rank_reward, "zone_rank_reward");
}

void Tower_Layer_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(round, "round");
    c.FieldTitle(layer, "layer");
}

void Tower_Table::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    // The count equals the last id only while ids run from 1 without gaps; rows 1, 2 and 5 would
    // give 3.
    towerMax = items().Count();
}

void Tower_rank_Table::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    // Emptied first, or a repeated load would meet its own earlier keys and throw below.
    babelRankingsRewards.clear();
    // emplace keeps the first row of a key and reports false for the second, so a repeated
    // rank_max fails the load and no tier is dropped silently.
    for (const Ref<Tower_rank_ITEM>& row : items())
        if (!babelRankingsRewards.emplace(row->rank_max, row).second)
            Throw(ErrorKind::DuplicateKey,
                  Format("An item with the same key has already been added. Key: {0}", row->rank_max));
}

void Tower_rank_Table::CheckImp(AssertContont& check) {
    check.True(!babelRankingsRewards.empty(), "row count can't zero");
}

Ref<Tower_rank_ITEM> Tower_rank_Table::FindRewardByPlace(int place) const {
    // With tiers ending at places 1, 10 and 100, place 5 gets the tier ending at 10 and place 500
    // the one ending at 100.
    if (const auto tier = TierOfPlace(babelRankingsRewards, place); tier != babelRankingsRewards.end())
        return tier->second;
    MyLog::LogError("Tower_rank_Table.FindRewardByPlace not find place :{0}", place);
    return nullptr;
}

} // namespace game::tower
