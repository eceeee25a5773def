#pragma once

#include "base/Enum.h"

namespace game::chat {

/// The kinds of chat channel.
GAME_ENUM(ChannelType, world = 0, System = 1, Union = 2, Team = 3, Private = 4);

} // namespace game::chat
