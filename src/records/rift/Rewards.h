#pragma once

#include "base/Guid.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/player/PlayerInfo.h"
#include "records/reward/RewardSet.h"
#include "records/reward/StateReward.h"
#include "records/rift/Enums.h"

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::rift {

/// The clocks of a seat's drops.
class DropRewardTime : public Object {
public:
    static void Describe(Class<DropRewardTime>& c);

    int rewardTime = 0;
    int dropTime = 0;
    int dropTime2 = 0;
};

/// The rewards of a seat that wait to be fetched.
class DropRewardTimeResult : public Object {
public:
    static void Describe(Class<DropRewardTimeResult>& c);

    Ref<RewardSet> rewardSet = New<RewardSet>();
    Ref<RewardSet> openUIRewardSet = New<RewardSet>();      // those shown when the window opened
    Ref<RewardSet> openUIAfterRewardSet = New<RewardSet>(); // those that dropped since
};

/// The player's seat with its times, its attacker and its rewards.
class ShiKongLieXiRewardItem : public Object {
public:
    static void Describe(Class<ShiKongLieXiRewardItem>& c);

    int fractureID = 0;
    int startTime = 0;
    int endTime = 0;
    Guid roomGuid;
    int totalTime = 0;
    ObjectNetGuid acttkPly;
    int attkTime = 0;
    int safeTime = 0;
    int pos = 0;
    EOfflineType offlineType = EOfflineType::None;
    int mapId = 0;
    Ref<RewardSet> allRewardSet = New<RewardSet>();
    Ref<hero::HeroBattleDataExt> heroBattleData;
    Ref<DropRewardTimeResult> waitFetchRewardSet = New<DropRewardTimeResult>();
    Ref<DropRewardTime> lastDropRewardTime = New<DropRewardTime>();
    int remainPrivilegeTime = 0;
};

/// The room and the attacker of a seat, for the offline report.
class ShiKongLieXiCommonState : public CommonState {
public:
    static void Describe(Class<ShiKongLieXiCommonState>& c);

    Guid roomId;
    Ref<PlayerInfo> acttkPly;
};

/// A seat together with its entry in the offline report.
class ShowRewardData : public Object {
public:
    static void Describe(Class<ShowRewardData>& c);

    Ref<ShiKongLieXiRewardItem> shiKongLieXiReward;
    Ref<StateReward> stateReward;
};

} // namespace game::rift
