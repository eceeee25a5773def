#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/hero/DBHero.h"
#include "records/remote/Method.h"
#include "records/team/DBTeam.h"
#include "records/team/Enums.h"

#include <optional>
#include <string>

namespace game::team {

struct ITeamServer {
    static constexpr RemoteInterface info{"Game.Teams.ITeamServer", "AED54107-D947-4CD2-B19F-0BFB60F8B383",
                                          remote::LimitedTo(SystemOpenTypeID{20})};

    static constexpr Method<bool(int teamid, std::string name)> ChangeName{info, 1, "ChangeName"};
    /// The heroes are in slot order.
    static constexpr Method<bool(int teamID, List<Guid> heros)> UpdateHeros{info, 2, "UpdateHeros"};
    /// Makes a team serve the purpose `teamStaticID`, a TeamMapType.
    static constexpr Method<bool(int teamStaticID, int teamID)> ChangeTeamMapRelation{info, 3, "ChangeTeamMapRelation"};
    static constexpr Method<void()> ReCalculateBattleValue_Robot{info, 4, "ReCalculateBattleValue_Robot",
                                                                 remote::GmOnly};

    using Methods = MethodList<ChangeName, UpdateHeros, ChangeTeamMapRelation, ReCalculateBattleValue_Robot>;
};

/// Calls to another player's game server, forwarded by the gate.
struct ITeamServiceSurportToClient {
    static constexpr RemoteInterface info{"Game.Teams.NetInterfaces.ITeamServiceSurportToClient",
                                          "09647115-EA13-4683-A48A-55848673DE03"};

    static constexpr Method<Task<List<Ref<hero::HeroBattleDataExt>>>(Guid plyGuid, TeamMapType team)>
        GetHeroBattleDataExt{info, 0, "GetHeroBattleDataExt", remote::Forwardable};

    using Methods = MethodList<GetHeroBattleDataExt>;
};

struct ITeamClient {
    static constexpr RemoteInterface info{"Game.Teams.ITeamClient", "BEC4E1DB-1DDA-4C64-91D8-69CBC79F286C"};

    /// `TeamMapDic` tells which team serves each purpose. Either may come as null, which is not an empty one.
    static constexpr Method<void(std::optional<List<Ref<DBTeam>>> teams, std::optional<Dict<int, int>> TeamMapDic)>
        SetAllTeamData{info, 1, "SetAllTeamData"};
    static constexpr Method<void(TeamMapType staticTeamID, List<Guid> heros)> ResetTeam{info, 2, "ResetTeam"};

    using Methods = MethodList<SetAllTeamData, ResetTeam>;
};

} // namespace game::team
