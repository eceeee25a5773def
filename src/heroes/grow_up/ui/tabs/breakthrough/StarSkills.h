#pragma once
// The skills that a hero's stars unlock, as the star windows show them. A row keeps a slot for each star skill, and a
// slot whose skill id is 0 holds none: a star that reaches it brings no skill, and the next skill is a later slot's.
#include "tables/rows/heroes/hero_ITEM.h"

namespace game::grow_up {

/// The first skill, in the row's order, that a star above `star` unlocks, or null.
inline Ref<UnLockSkillItem> NextStarSkill(const hero_ITEM& row, int star) {
    return row.unLockSkillItems.Find(
        [&](const Ref<UnLockSkillItem>& slot) { return slot->starLevel > star && slot->skillID > 0; });
}

/// The skill that reaching `star` unlocks, or null.
inline Ref<UnLockSkillItem> StarSkillAt(const hero_ITEM& row, int star) {
    return row.unLockSkillItems.Find(
        [&](const Ref<UnLockSkillItem>& slot) { return slot->starLevel == star && slot->skillID > 0; });
}

} // namespace game::grow_up
