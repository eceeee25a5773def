#pragma once

// The consume rebate: while a rebate activity runs, the server counts the diamonds that the player spends, and each
// step of the activity can be claimed once that total reaches it. Each activity names its group in its data; the
// badges are kept per group.

#include "base/Guid.h"

namespace game::consume_rebate {

constexpr Guid ConumeRewardLogicId{"C8A17D69-AA10-4538-B736-73F36FE854D2"};

} // namespace game::consume_rebate
