#pragma once

#include "base/Enum.h"

namespace game::hero {

/// What changed in a hero, as bits; a notification carries one of them.
GAME_ENUM(eHeroChangeType, Non = 0, level = 1, star = 2, quality = 4, battleValue = 8, attributeValue = 16, skill = 32,
          Normal = 63);

} // namespace game::hero
