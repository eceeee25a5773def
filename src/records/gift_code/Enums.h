#pragma once

#include "base/Enum.h"

namespace game::gift_code {

/// The server's answer to a gift code.
GAME_ENUM(ExchangeResultType, Invalid = 0, NotManyTimes = 1, Overdue = 2, PlatformError = 3, ServerError = 4,
          AlreadyGet = 5, Succeed = 6, RewardError = 7);

} // namespace game::gift_code
