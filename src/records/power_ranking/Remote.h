#pragma once

#include "records/power_ranking/RankingData.h"
#include "records/remote/Method.h"

#include <cstdint>

namespace game::power_ranking {

struct IBattleValueRankingServer {
    static constexpr RemoteInterface info{"Game.BattleValueRanking.NetInterfaces.IBattleValueRankingServer",
                                          "BF5CC2C5-B2AD-4265-A276-F9050D3C9D74"};

    /// Only the changes since `version`.
    static constexpr Method<Ref<RankingDataResult>(uint64_t version)> RequestRankingList{info, 1, "RequestRankingList"};
    static constexpr Method<Ref<RankingPlayerTemp>()> GetMyPosRanking{info, 2, "GetMyPosRanking"};

    using Methods = MethodList<RequestRankingList, GetMyPosRanking>;
};

/// Calls to the ranking service.
struct IBattleValueRanking {
    static constexpr RemoteInterface info{"Game.BattleValueRanking.NetInterfaces.IBattleValueRanking",
                                          "FD1204F9-67BE-44AC-A43E-5414A1A23421"};

    static constexpr Method<Ref<RankingDataResult>(uint64_t version)> GetRegionRankingList{
        info, 1, "GetRegionRankingList", remote::Forwardable};
    static constexpr Method<Ref<RankingPlayer>()> GetMyPosRanking{info, 2, "GetMyPosRanking", remote::Forwardable};

    using Methods = MethodList<GetRegionRankingList, GetMyPosRanking>;
};

struct IBattleValueRankingClient {
    static constexpr RemoteInterface info{"Game.BattleValueRanking.NetInterfaces.IBattleValueRankingClient",
                                          "D03B3A5E-BCF3-470C-BB01-A583F3ABC40D"};
};

} // namespace game::power_ranking
