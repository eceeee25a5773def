#pragma once

#include "base/Enum.h"

namespace game::offline_report {

/// The systems that earn rewards while the player is away.
GAME_ENUM(OffLineReprotSystem, MainLine = 1, DiXiaCheng = 2, AppointMission = 3, ShiKongLieXi = 4);

} // namespace game::offline_report
