#pragma once

#include "base/Enum.h"

namespace game::privilege {

/// What a privilege improves.
GAME_ENUM(PrivilegeEnum, None = 0, MainLineOnHookReward = 1, OracleChallengeNumber = 2, DiXiaChengChallengeNumber = 3,
          DiXiaChengMaxTeamCount = 4, OracleReward = 5, DiXiaChengReward = 6, AppointmentReward = 7,
          FastBattleNumber = 8, ShiKongLieXiReward = 9, ExploreNumber = 10, ExploreRewardAddtion = 11,
          ExploreRefreshInitAddNumber = 12);

} // namespace game::privilege
