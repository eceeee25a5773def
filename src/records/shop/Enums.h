#pragma once

#include "base/Enum.h"

namespace game::shop {

/// The kinds of shop.
GAME_ENUM(Shop_Enum, None = 0, BlackMarket = 1, Honor = 2, Friend = 3, privilege = 4, Diamond = 5, Gift = 6,
          TimeLimit = 7, Factor = 8, UnionMedal = 10, SevenDayDiscount = 11, GrowFund = 12);

} // namespace game::shop
