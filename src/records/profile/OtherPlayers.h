#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/profile/Enums.h"

#include <cstdint>

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::profile {

/// What a profile page shows of a player.
class PlayerUserDefaultData : public Object {
public:
    static void Describe(Class<PlayerUserDefaultData>& c);

    List<Ref<hero::HeroBattleDataExt>> heroBattleData;
    int64_t battleValue = 0;
    int arenaRank = 0;
    int heroCount = 0;
    int achivementPoint = 0;
    float tokenCollect = 0;
    bool isOnline = false;
};

/// A player with whom the player was last in a team.
class LastTeamInfo : public Object {
public:
    static void Describe(Class<LastTeamInfo>& c);

    Guid guid;
    ELastTeamType teamType = ELastTeamType::Un_Known;
    int appID = 0;
};

} // namespace game::profile
