#pragma once

// The damage reward levels of the guild's personal bosses, as the client reads them from their table. The server reads
// a row by this same binding, so that both ends count the same levels.

#include "tables/TableItem.h"
#include "tables/binding/Columns.h"

namespace game::guild {

struct UnionDamageReward_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override {
        c.FieldTitle(ID, "ID");
        c.FieldTitle(damage_level, "damage_level");
        c.FieldTitle(need_damage, "need_damage");
        c.FieldTitle(personal_reward_id, "personal_reward_id");
        c.FieldTitle(gift_reward_id, "gift_reward_id");
    }

    int ID = 0;
    int damage_level = 0;
    /// Damage that passes this level once the levels below it are passed.
    int need_damage = 0;
    int personal_reward_id = 0;
    int gift_reward_id = 0;
};

} // namespace game::guild
