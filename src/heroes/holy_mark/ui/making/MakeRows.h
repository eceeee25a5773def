#pragma once

// What the making window and the modes of its ring both read: a make row by level and mode, and whether the player
// holds one of its materials.

#include "base/Ref.h"

namespace game::holy_mark {

struct MakeItem;
struct makemark_ITEM;

namespace making {

inline constexpr int LevelTextBase = 954;
inline constexpr int PlayerLevelNeeded = 4109;

Ref<makemark_ITEM> MakeRowOf(int lv, int mod);
/// Whether the player holds a material; a kind that is neither money nor bag item passes.
bool Covered(const MakeItem& cost, bool checkMoney);

} // namespace making
} // namespace game::holy_mark
