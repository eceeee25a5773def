#pragma once

#include "base/Enum.h"

namespace game::explore {

/// Whether to explore once or several times.
GAME_ENUM(ExploreTypeEnum, Onece = 1, More = 2);

} // namespace game::explore
