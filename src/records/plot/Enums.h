#pragma once

#include "base/Enum.h"

namespace game::plot {

/// Which talks of a stage there are.
GAME_ENUM(PlotType, None = 1, OnlyStart = 2, OnlyVictory = 3, All = 4);

} // namespace game::plot
