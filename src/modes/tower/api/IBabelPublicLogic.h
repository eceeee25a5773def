#pragma once

// The tower as other features see it. While the tower is not in the game, FindPlayerLogic<IBabelPublicLogic>() gives
// null and the caller skips what it would have done.

#include "base/Guid.h"

namespace game::tower {

constexpr Guid BabelLogicId{"BCE2620B-A50F-47A8-B451-340936C652B3"};

class IBabelPublicLogic {
public:
    virtual ~IBabelPublicLogic() = default;

    /// The most levels the player has climbed in one week; 0 before the server has sent the tower state.
    virtual int historyMaxLevel() const = 0;
};

/// What the tower's logic is to the client; it asks nothing of its own.
class IBabelLogic {
public:
    virtual ~IBabelLogic() = default;
};

} // namespace game::tower
