#pragma once

#include "base/Enum.h"

namespace game::weapon {

/// The outcome of combining runes.
GAME_ENUM(CombinationRune, Success = 0, ItemIsNull = 1, ItemCountNotEnough = 2, MoneyNotEnough = 3, MaxLevel = 4,
          ItemAddFaile = 5);

} // namespace game::weapon
