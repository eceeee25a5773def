/*
 * Declares the tower's calls in three interfaces: from the client to its game server, to the
 * ranking centre, and back to the client. The game server handles levels, battles, healing and
 * rewards, while the centre keeps a ranking that can be asked for by version. The client must know
 * the centre's id from SetCenterServerID before its ranking calls can be forwarded there. Method
 * numbers are counted separately in each interface.
 */
#pragma once

#include "base/List.h"
#include "records/common/ObjectNetGuid.h"
#include "records/remote/Method.h"
#include "records/tower/BabelData.h"
#include "records/tower/Ranking.h"

#include <cstdint>

namespace game::tower {

// The numbers run from 1 to 14 without 5. The limit to the Tower system sits in `info` and so goes
// with every method built from it.
struct IBabelServer {
    static constexpr RemoteInterface info{"Game.Babel.NetInterfaces.IBabelServer",
                                          "27D3813E-9840-474E-AD81-37528443137D",
                                          remote::LimitedTo(SystemOpenTypeID::Tower)};

    // Returns the monsters' properties for a level without a battle result; StartBattle takes the
    // same level id and returns the fight itself.
    static constexpr Method<Ref<ScoutData>(int levelID)> GetScoutData{info, 1, "GetScoutData"};
    /// Only the changes since `version`.
    static constexpr Method<Ref<RankingDataResult>(uint64_t version)> GetRegionRankingList{info, 2,
                                                                                           "GetRegionRankingList"};
    // The only method of this interface that returns a Task, so its result may be ready later than
    // the call.
    static constexpr Method<Task<Ref<BabelBattleResult>>(int levelID)> StartBattle{info, 3, "StartBattle"};
    // Takes one level at a time. InitData lists the levels whose rewards are still waiting in
    // notReceiveRewardLevels.
    static constexpr Method<bool(int levelID)> FetchReward{info, 4, "FetchReward"};
    static constexpr Method<bool()> CureAllHeros{info, 6, "CureAllHeros"};
    static constexpr Method<Ref<FirstEnterBabelData>()> IsFirstEnterBabel{info, 7, "IsFirstEnterBabel"};
    // Looks up by place and returns the entry, while GetMyRank does the reverse for the caller and
    // returns just the place.
    static constexpr Method<Ref<RankingPlayer>(int rank)> GetRankingPlayer{info, 8, "GetRankingPlayer"};
    static constexpr Method<int()> GetMyRank{info, 9, "GetMyRank"};
    /// Whether the tip about the team's state is still shown today.
    static constexpr Method<bool()> IsShowTipToday{info, 10, "IsShowTipToday"};
    /// Stops that tip for today.
    static constexpr Method<bool()> ChangeShowTipToday{info, 11, "ChangeShowTipToday"};
    /// Last week's ranking.
    static constexpr Method<List<Ref<RankingPlayer>>()> GetHitoryRankingList{info, 12, "GetHitoryRankingList"};
    // Restricted to GMs on top of the interface's own limit. It returns a full InitData, so the
    // caller can replace its state instead of patching it.
    static constexpr Method<Ref<InitData>()> ResetTowerLevels{info, 13, "ResetTowerLevels", remote::GmOnly};
    static constexpr Method<bool()> CheckBableTeam{info, 14, "CheckBableTeam"};

    using Methods = MethodList<GetScoutData, GetRegionRankingList, StartBattle, FetchReward, CureAllHeros,
                               IsFirstEnterBabel, GetRankingPlayer, GetMyRank, IsShowTipToday, ChangeShowTipToday,
                               GetHitoryRankingList, ResetTowerLevels, CheckBableTeam>;
};

/// Calls to the ranking centre, forwarded by the gate to the application that SetCenterServerID names.
struct IBabelCenterRanking {
    // Has no system limit in `info`, unlike IBabelServer.
    static constexpr RemoteInterface info{"Game.Babel.NetInterfaces.IBabelCenterRanking",
                                          "FB625D9A-D024-46B2-8F73-9ED30432AB57"};

    /// Only the changes since `version`.
    static constexpr Method<Ref<RankingDataResult>(uint64_t version)> GetRegionRankingList{
        info, 1, "GetRegionRankingList", remote::Forwardable};
    // Takes no player argument, so whose place is meant has to come from the call's own context.
    static constexpr Method<int()> GetRankingPos{info, 2, "GetRankingPos", remote::Forwardable};
    // The one method here not marked Forwardable, so the gate does not pass it on for clients as
    // it does the three queries. The three results match those of RankingPlayerChangeValue.
    static constexpr Method<void(ObjectNetGuid plyInfo, int levelCount, int Score, int cureCount)> UpdatePlayer{
        info, 3, "UpdatePlayer"};
    /// Last week's ranking.
    static constexpr Method<List<Ref<RankingPlayer>>()> GetHitoryRankingList{info, 4, "GetHitoryRankingList",
                                                                             remote::Forwardable};

    using Methods = MethodList<GetRegionRankingList, GetRankingPos, UpdatePlayer, GetHitoryRankingList>;
};

struct IBabelClient {
    static constexpr RemoteInterface info{"Game.Babel.NetInterfaces.IBabelClient",
                                          "CD7E5F4E-6D25-4B9D-A693-87602F6A4632"};

    // Has the same payload as RefreshBabelActivityData, the full InitData, whereas
    // RefreshDayRefreshData brings only the heroes' HP and MP.
    static constexpr Method<void(Ref<InitData> data)> SetAllInitData{info, 0, "SetAllInitData"};
    static constexpr Method<void(Ref<DayRefreshData> dayRefreshData)> RefreshDayRefreshData{info, 1,
                                                                                            "RefreshDayRefreshData"};
    static constexpr Method<void(Ref<InitData> data)> RefreshBabelActivityData{info, 2, "RefreshBabelActivityData"};
    // Supplies the id that calls to IBabelCenterRanking are routed by.
    static constexpr Method<void(int serverID)> SetCenterServerID{info, 3, "SetCenterServerID"};

    using Methods = MethodList<SetAllInitData, RefreshDayRefreshData, RefreshBabelActivityData, SetCenterServerID>;
};

} // namespace game::tower
