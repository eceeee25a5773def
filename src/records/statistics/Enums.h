#pragma once

#include "base/Enum.h"

namespace game::statistics {

namespace StatisticsEnum {

/// How the server accumulates a counter.
GAME_ENUM(StatisticsType, Count = 1, Max = 2, Min = 3);

} // namespace StatisticsEnum

} // namespace game::statistics
