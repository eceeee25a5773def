#pragma once

#include "base/Callback.h"
#include "base/Guid.h"
#include "base/Task.h"

#include <string>

namespace game::rift {

/// The template of the rift's logic on the player.
constexpr Guid ShiKongLieXiLogicId{"8E263497-706B-471B-852E-D29B65428964"};

class IShiKongLieXiLogic {
public:
    virtual ~IShiKongLieXiLogic() = default;

    /// Enters the highest open map, straight into the room of a held seat if there is one; `onEntered` runs after
    /// the first entry. Only the first callback ever given is kept.
    virtual void EnterShiKongLieXi(Action<> onEntered) = 0;
    /// Why the last seat ended, for the report of the time away; empty while it has not.
    virtual Task<std::string> GetOfflineDesc() = 0;
};

} // namespace game::rift
