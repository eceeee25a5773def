#pragma once

#include "base/Enum.h"

namespace game::arena {

/// Which value of a ranked player changed.
GAME_ENUM(eArenaValue, Ranking = 0, BattleValue = 1, TalkConent = 2, LikeCount = 3);

} // namespace game::arena
