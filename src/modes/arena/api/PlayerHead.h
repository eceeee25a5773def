#pragma once

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "ui/core/Setters.h"

namespace game::arena {

/// Tapped, a robot's head says that it is one.
constexpr int RobotHeadMsg = 519;

/// Puts a ranked player's head into `root` in place of whatever it held; without a player it stays empty. A size of 0
/// keeps the head's own.
inline Ref<profile::IPlayerUserUI> FillPlayerHead(const Ref<Node>& root, const Ref<PlayerInfo>& info, bool isRobot,
                                                  float size = 0) {
    if (!root)
        return nullptr;
    ClearChildren(root);
    if (!info)
        return nullptr;
    const Ref<profile::IPlayerUserUI> head =
        profile::PlayerUserClientPlugin::CreatePlayerUserUI(root, info, profile::PlayerUserUIFlag_Icon);
    if (!head)
        return nullptr;
    if (size > 0)
        head->SetIconWH({size, size});
    if (isRobot)
        head->SetRobot(true, RobotHeadMsg);
    return head;
}

} // namespace game::arena
