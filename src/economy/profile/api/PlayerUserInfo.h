#pragma once

#include "records/player/PlayerInfo.h"

#include <string>

namespace game::profile {

class PlayerUnionInfo final : public Object {
public:
    std::string unionName;
    std::string unionTitle;
    std::string unionID;
};

/// What a player's widget shows.
class PlayerUserInfo final : public Object {
public:
    PlayerUserInfo() = default;
    /// Warns when the player's display model has no row.
    explicit PlayerUserInfo(Ref<PlayerInfo> info);

    Ref<PlayerInfo> playerInfo;
    // The head picture and the painting of the display model.
    std::string photo;
    std::string model;
    bool bRobot = false;
    Ref<PlayerUnionInfo> unionInfo;
};

} // namespace game::profile
