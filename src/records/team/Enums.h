#pragma once

#include "base/Enum.h"

namespace game::team {

/// The game modes that each play with a team of their own.
GAME_ENUM(TeamMapType, None = 1, Special = 100, MainLine = 101, ArenaMain = 102, ArenaDefense = 103,
          ShiLianZhanChang = 104, BabelMain = 105, ShiKongLieXi = 106, Oracle = 107, ActivityStage = 108,
          WheelWar = 109, UnionPersonBattle = 110, NewOracle = 111);

} // namespace game::team
