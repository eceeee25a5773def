/*
 * Declares the arena calls in both directions: requests that a client makes of the server, a
 * separate service call, and notices that the server pushes to the client. Each method constant
 * binds a signature to its interface's `info`, a number and a name. The Methods list then gathers
 * the constants of one interface, so a new call needs both a constant and an entry there. Init
 * hands the client its starting state, and the other IArenaClient calls update single values of
 * it.
 */
#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "records/arena/ArenaPlayerData.h"
#include "records/arena/BattleRecords.h"
#include "records/arena/DBArenaData.h"
#include "records/arena/Ranking.h"
#include "records/hero/DBHero.h"
#include "records/remote/Method.h"

#include <cstdint>
#include <string>

namespace game::arena {

// The numbers are not contiguous: 2 to 5 and 11 are unused. They identify calls within this
// interface, so the gaps are kept rather than closed.
struct IArenaServer {
    // The string has its own namespace path, which differs from the C++ one, so moving or renaming
    // the struct is no reason to edit it.
    static constexpr RemoteInterface info{"Game.Arena.NetInterfaces.IArenaServer",
                                          "1484B0A6-E5BF-4C14-BE54-ACE79C9F664D",
                                          remote::LimitedTo(SystemOpenTypeID::Arena)};

    static constexpr Method<List<ArenaPlayerData>()> RefreshChallengePlayers{info, 1, "RefreshChallengePlayers"};
    // Unlike StartBattlePlayerConfirm, this takes a position as well as a player, and its reply
    // has room for changed player data (`isChange`, `changePlayerDatas`).
    static constexpr Method<Task<StartBattleResult>(int pos, Guid plyGuid)> StartBattleLockPlayer{
        info, 6, "StartBattleLockPlayer"};
    static constexpr Method<Task<StartBattleByPosResult>(Guid plyGuid)> StartBattlePlayerConfirm{
        info, 7, "StartBattlePlayerConfirm"};
    /// Only the changes since `version`.
    static constexpr Method<Ref<RequestRankingListResult>(uint64_t version)> RequestRankingList{info, 8,
                                                                                                "RequestRankingList"};
    /// Likes a player.
    static constexpr Method<Ref<DianZanResult>(Guid plyGuid)> DianZanPlayer{info, 9, "DianZanPlayer"};
    /// The defence team.
    static constexpr Method<Task<List<Ref<hero::HeroBattleDataExt>>>(Guid plyGuid)> GetPlayerArenaTeam{
        info, 10, "GetPlayerArenaTeam"};
    /// Clears the challenge cool-down.
    static constexpr Method<bool()> ClearChallengeTimeLimit{info, 12, "ClearChallengeTimeLimit"};
    // Returns the same element type as GetPlayerArenaTeam, so one display path can take both, but
    // it is asked with a robot's id and its list is not wrapped in a Task.
    static constexpr Method<List<Ref<hero::HeroBattleDataExt>>(Guid robotGuid)> GetRobotHerosData{info, 13,
                                                                                                  "GetRobotHerosData"};
    // A std::string cannot carry null, whereas ArenaExtraData::talkContent can, so readers of that
    // field must handle a case that this call cannot produce.
    static constexpr Method<bool(std::string content)> SetArenaRankingTalk{info, 14, "SetArenaRankingTalk"};
    static constexpr Method<void()> ClearRefreshChallengePlayersCD_Time{info, 15, "ClearRefreshChallengePlayersCD_Time",
                                                                        remote::GmOnly};
    // Carries the GmOnly flag and reports nothing back. ClearChallengeTimeLimit has no such flag
    // and returns a bool, so the two are not interchangeable.
    static constexpr Method<void()> ClearChallengeLimitCD_Time{info, 16, "ClearChallengeLimitCD_Time", remote::GmOnly};
    static constexpr Method<ArenaPlayerData(Guid plyGuid)> GetArenaPlayerData{info, 17, "GetArenaPlayerData"};
    static constexpr Method<Task<Ref<ClientBattleRecordSimpleData>>()> GetBattleRecordDatas{info, 18,
                                                                                            "GetBattleRecordDatas"};
    static constexpr Method<Task<Ref<DBBattleRecordVideoData>>(Guid guid)> ViewBattle{info, 19, "ViewBattle"};

    using Methods = MethodList<RefreshChallengePlayers, StartBattleLockPlayer, StartBattlePlayerConfirm,
                               RequestRankingList, DianZanPlayer, GetPlayerArenaTeam, ClearChallengeTimeLimit,
                               GetRobotHerosData, SetArenaRankingTalk, ClearRefreshChallengePlayersCD_Time,
                               ClearChallengeLimitCD_Time, GetArenaPlayerData, GetBattleRecordDatas, ViewBattle>;
};

/// Calls to the arena service.
struct IArenaServiceSurportToClient {
    static constexpr RemoteInterface info{"Game.Arena.IArenaServiceSurportToClient",
                                          "4543B7E8-3D00-4776-9608-E4329F64EED6"};

    // Numbering restarts for each interface, here at 0. The result is an int like
    // DBArenaData::DefenseTeamID, whose default is 0.
    static constexpr Method<Task<int>(Guid plyGuid)> GetArenaDefenseTeamID{info, 0, "GetArenaDefenseTeamID",
                                                                           remote::Forwardable};

    using Methods = MethodList<GetArenaDefenseTeamID>;
};

struct IArenaClient {
    static constexpr RemoteInterface info{"Game.Arena.NetInterfaces.IArenaClient",
                                          "2543EC57-51C9-449B-A0D3-0CEB1C713D82"};

    /// `challenegeLimitSecond` is when the cool-down ends, on the game clock.
    static constexpr Method<void(Ref<DBArenaData> data, int challenegeLimitSecond, Ref<ArenaExtraData> myTalkContent,
                                 int ranking)>
        Init{info, 1, "Init"};
    // Takes the same int as the last parameter of Init. The name string repeats the member's
    // spelling, so keep the two alike.
    static constexpr Method<void(int ranking)> RaningChange{info, 2, "RaningChange"};
    // The battle value is 64 bits wide, unlike the int ranking, so a handler should not narrow it.
    static constexpr Method<void(int64_t battleValue)> OnArenaDefenseBattleValueChange{
        info, 3, "OnArenaDefenseBattleValueChange"};

    using Methods = MethodList<Init, RaningChange, OnArenaDefenseBattleValueChange>;
};

} // namespace game::arena
