/*
 * Binds the columns of both gift tables to their row fields by title, so the titles must match the
 * table data.
 */
#include "economy/level_reward/Tables.h"

#include "tables/binding/Columns.h"

namespace game::level_reward {

void LevelGift_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(level, "level");
    c.FieldTitle(reward, "reward");
}

void LevelGift_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(name, "name");
}

} // namespace game::level_reward
