#pragma once

namespace game::arena {

class IArenaPublicLogic {
public:
    virtual ~IArenaPublicLogic() = default;

    /// Shows the bubble that announces the arena, if it is due.
    virtual void OpenBubble() = 0;
    virtual void CloseArenaBubble() = 0;
};

} // namespace game::arena
