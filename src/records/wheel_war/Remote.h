#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "records/common/ObjectNetGuid.h"
#include "records/player/PlayerInfo.h"
#include "records/remote/Method.h"
#include "records/wheel_war/Ranking.h"
#include "records/wheel_war/WheelWarData.h"

#include <cstdint>

namespace game::wheel_war {

struct IWheelWarServer {
    static constexpr RemoteInterface info{"Game.WheelWar.NetInterfaces.IWheelWarServer",
                                          "7572218E-5F22-4C21-9814-DC23A39B66C3"};

    /// Opens a run with these heroes and gives the opponents by difficulty.
    static constexpr Method<Task<Dict<int, Ref<MatchPlayerInfo>>>(List<int> hero)> OpenWheelWar{info, 1,
                                                                                                "OpenWheelWar"};
    static constexpr Method<Ref<MatchPlayerInfo>()> GetAreaTeamInfo{info, 2, "GetAreaTeamInfo", remote::ServersOnly};
    static constexpr Method<void()> Reset{info, 3, "Reset"};
    static constexpr Method<Task<Ref<BattleResult>>(int difficulty)> StartBattle{info, 4, "StartBattle"};

    using Methods = MethodList<OpenWheelWar, GetAreaTeamInfo, Reset, StartBattle>;
};

/// Calls to the wheel-war centre, forwarded by the gate.
struct IWheelWarService {
    static constexpr RemoteInterface info{"Game.WheelWar.NetInterfaces.IWheelWarService",
                                          "B2419073-101E-44FD-846B-41C6EB934F07"};

    static constexpr Method<Task<>(ObjectNetGuid netid)> AddOrUpdateRank{info, 1, "AddOrUpdateRank",
                                                                         remote::ServersOnly};
    static constexpr Method<Task<Dict<int, Ref<MatchPlayerInfo>>>(int64_t battle, Ref<PlayerInfo> baseInfo)>
        MatchPlayer{info, 2, "MatchPlayer", remote::ServersOnly};
    static constexpr Method<Task<>(ObjectNetGuid netid, int score)> AddOrUpdateScoreRank{
        info, 3, "AddOrUpdateScoreRank", remote::ServersOnly};
    /// `battle` is the player's battle value.
    static constexpr Method<Task<Ref<ScoreRankingResult>>(ObjectNetGuid playerGuid, int64_t battle)> GetScoreRanking{
        info, 4, "GetScoreRanking", remote::Forwardable};

    using Methods = MethodList<AddOrUpdateRank, MatchPlayer, AddOrUpdateScoreRank, GetScoreRanking>;
};

struct IWheelWarClient {
    static constexpr RemoteInterface info{"Game.WheelWar.NetInterfaces.IWheelWarClient",
                                          "59CA38EC-C8E9-4F23-80A9-BAF8A667473D"};

    /// The special heroes of the day.
    static constexpr Method<void(List<int> list)> RefereshSpHero{info, 1, "RefereshSpHero"};
    /// Clears today's data.
    static constexpr Method<void()> CrearToDayData{info, 2, "CrearToDayData"};

    using Methods = MethodList<RefereshSpHero, CrearToDayData>;
};

} // namespace game::wheel_war
