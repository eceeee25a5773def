#pragma once

#include "base/Guid.h"
#include "ui/core/UIItemWidget.h"

#include <string>

namespace game {
class Image;
}

namespace game::profile {
class IPlayerUserUI;
}

namespace game::dungeon {

/// One seat of the edited room: the player's card with the applied mark, the owner's remove mark on others' seats,
/// and the owner's invitation mark on a free seat.
class PlayerHeadImgSlot final : public UIItemWidget {
public:
    static void Describe(Class<PlayerHeadImgSlot>& c);

    static constexpr int RobotTip = 519;

    void Init(Guid player);
    Guid player() const { return plyGuid; }

    Ref<Image> ConfirmIcon;
    Ref<Node> playerHead;
    Ref<Node> InviteImg;
    Ref<Node> deleteMark;
    Ref<profile::IPlayerUserUI> playerUserUI;

    /// Sets every seated name of the seats under `row` in one size, the largest at which each ends inside its seat.
    static void FitNames(const Node& row);

private:
    void OnStart() override;
    void Confirm(Guid room, Guid ply);
    void CancelConfirm(Guid room, Guid ply);
    void SomeOneExitRoom(Guid room, int pos, Guid ply);

    Guid plyGuid;
    /// The seated player's name as the server gave it, and the size its plate first showed it in (0 until then).
    std::string fullName;
    int nameSize = 0;
};

} // namespace game::dungeon
