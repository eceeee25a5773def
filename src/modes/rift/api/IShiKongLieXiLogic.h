#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <string>

namespace game::rift {

class IShiKongLieXiLogic {
public:
    virtual ~IShiKongLieXiLogic() = default;

    /// Opens the rift's window once the first entry succeeds, then runs `onEntered`.
    virtual void EnterShiKongLieXi(Action<> onEntered) = 0;
    /// The rift's line of the offline report.
    virtual Task<std::string> GetOfflineText() = 0;
};

} // namespace game::rift
