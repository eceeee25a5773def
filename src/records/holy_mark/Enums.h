#pragma once

#include "base/Enum.h"

namespace game::holy_mark {

namespace HolyMarkEnum {

/// The outcome of an operation on holy marks.
GAME_ENUM(eHolyMarkResult, None = 0, Success = 1, Failed = 2, NoMaterial = 3, NoLuckyStone = 4, NoMoney = 5, Error = 6);

} // namespace HolyMarkEnum

} // namespace game::holy_mark
