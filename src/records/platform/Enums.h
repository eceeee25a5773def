#pragma once

#include "base/Enum.h"

namespace game::platform {

/// How far a purchase has come.
GAME_ENUM(EOrderStatus, None = 0, ClickClient = 1, ClientCallBack = 2, ThirdServerError = 3, WaitVerify = 4,
          WaitReward = 5, Finish = 6, Cancel = 7, Invalid = 8);

} // namespace game::platform
