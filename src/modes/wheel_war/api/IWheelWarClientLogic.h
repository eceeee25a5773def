#pragma once

// The wheel war as other features see it. While the wheel war is not in the game, FindPlayerLogic gives null and the
// caller skips what it would have done.

#include "base/Guid.h"
#include "base/Task.h"

namespace game::wheel_war {

/// The template under which the player's wheel war is registered and saved.
constexpr Guid WheelWarLogicId{"BC7D9692-510E-48D0-8235-A42088C75AA2"};

class IWheelWarPublicLogic {
public:
    virtual ~IWheelWarPublicLogic() = default;
};

class IWheelWarPublicClientLogic {
public:
    virtual ~IWheelWarPublicClientLogic() = default;
};

class IWheelWarClientLogic {
public:
    virtual ~IWheelWarClientLogic() = default;

    /// Opens the run in progress, or else the wheel war's main window; ends once that window is open.
    virtual Task<> EnterWheelWarUI() = 0;
};

} // namespace game::wheel_war
