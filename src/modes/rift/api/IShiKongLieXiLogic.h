#pragma once

#include "base/Callback.h"

namespace game::rift {

class IShiKongLieXiLogic {
public:
    virtual ~IShiKongLieXiLogic() = default;

    /// Opens the rift's window once the first entry succeeds, then runs `onEntered`.
    virtual void EnterShiKongLieXi(Action<> onEntered) = 0;
};

} // namespace game::rift
