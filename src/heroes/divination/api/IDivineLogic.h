#pragma once

#include "base/Enum.h"

#include <optional>

namespace game::divination {

/// The state of one hero card of the draw window.
GAME_ENUM(DivineCardState, UnLock_Normal = 1, UnLock_Limit = 2, SoonUnLock = 3, Lock = 4, Empty = 5);

/// The price of a hero's next draw.
struct DivineCost {
    int currency = 0;
    int count = 0;
};

/// What the draw window and its cards ask of the draws; they reach it as GetPlayerLogic<IDivineLogic>().
class IDivineLogic {
public:
    virtual ~IDivineLogic() = default;

    /// The hero's draws left; the whole allowance for a hero that the server has not named.
    virtual int GetLeftDivineCount(int resID) const = 0;
    /// The price of the hero's next draw; 0 without a hero row. Empty without a fragment row.
    virtual std::optional<DivineCost> NextCost(int resID) const = 0;
    /// Whether a draw of the hero may be asked for, with a tip for the draws and the price.
    virtual bool IsCanDivine(int resID) const = 0;
    /// Books one draw of a hero that the server has granted, and gives what the hero has left.
    virtual int DivineCostTimes(int heroID) = 0;
};

} // namespace game::divination
