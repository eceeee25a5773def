#pragma once

#include "base/Task.h"

namespace game::wheel_war {

class IWheelWarClientLogic {
public:
    virtual ~IWheelWarClientLogic() = default;

    /// Opens the run in progress, or else the wheel war's main window; ends once that window is open.
    virtual Task<> EnterWheelWarUI() = 0;
};

} // namespace game::wheel_war
