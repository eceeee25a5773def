#pragma once

// The table rows behind a fighter that the HUD shows pictures and texts from: its own when the field gave it them,
// else those of the card it plays.

#include "base/Ref.h"

namespace game {
struct model_ITEM;
struct monster_ITEM;
} // namespace game

namespace game::stage {
class Role;
}

namespace game::hud {

Ref<model_ITEM> ModelRowOf(const stage::Role& r);
/// Null for a hero.
Ref<monster_ITEM> MonsterRowOf(const stage::Role& r);

} // namespace game::hud
