#pragma once

#include "base/Enum.h"

namespace game::main_line {

/// The outcome of starting a fight.
GAME_ENUM(MainLineFightStatus, NotAllow = 0, Fail = 1, Victory = 2);

} // namespace game::main_line
