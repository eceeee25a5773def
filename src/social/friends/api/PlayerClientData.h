#pragma once

#include "records/friends/FriendData.h"
#include "records/player/PlayerInfo.h"
#include "records/profile/Enums.h"

namespace game::friends {

/// One player as a row of the friend screens shows it.
class PlayerClientData final : public Object {
public:
    PlayerInfoState playerInfo;
    Ref<ServerInfo> serverInfo;
    profile::ELastTeamType lastTeamType = profile::ELastTeamType::Underground_City;
};

} // namespace game::friends
