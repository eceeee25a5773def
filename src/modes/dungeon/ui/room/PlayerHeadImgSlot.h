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

private:
    void OnStart() override;
    void Confirm(Guid room, Guid ply);
    void CancelConfirm(Guid room, Guid ply);
    void SomeOneExitRoom(Guid room, int pos, Guid ply);

    Guid plyGuid;
};

} // namespace game::dungeon
