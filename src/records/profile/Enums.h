#pragma once

#include "base/Enum.h"

namespace game::profile {

/// The mode in which two players were last in a team.
GAME_ENUM(ELastTeamType, Un_Known = 0, World_Boss = 1, Underground_City = 2);

} // namespace game::profile
