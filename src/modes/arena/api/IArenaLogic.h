#pragma once

// The arena as other features see it. While the arena is not in the game, FindPlayerLogic<IArenaPublicLogic>() gives
// null and the caller skips what it would have done.

#include "base/Guid.h"

namespace game::arena {

constexpr Guid ArenaLogicId{"93ECF4E2-B690-42F0-859C-A2B4AD45152C"};

class IArenaPublicLogic {
public:
    virtual ~IArenaPublicLogic() = default;

    /// The player's place; -1 until the server has sent the arena state.
    virtual int Ranking() const = 0;
    /// The likes the player has received in all.
    virtual int historicHighRenQi() const = 0;
    /// Shows the bubble that announces the arena, if it is due.
    virtual void OpenBubble() = 0;
    /// The bubble goes for this session; the next login shows it again.
    virtual void CloseArenaBubble() = 0;
};

} // namespace game::arena
