#pragma once

#include "base/Enum.h"

namespace game::mission {

namespace MissionEnum {

/// The kinds of mission. Max is a bound, not a kind.
GAME_ENUM(eMissionMainType, Daily = 1, TimeLimit = 2, AchieveMent = 3, Week = 4, Max = 5);

} // namespace MissionEnum

} // namespace game::mission
