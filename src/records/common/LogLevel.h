#pragma once

#include "base/Enum.h"

namespace game {

/// The severity of a log line that is sent to the server.
GAME_ENUM(LogLevel, Log = 0, Warning = 1, Exception = 2, Error = 3);

} // namespace game
