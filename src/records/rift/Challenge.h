#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerInfo.h"
#include "records/reward/RewardSet.h"
#include "records/rift/Enums.h"
#include "records/rift/Rewards.h"
#include "records/rift/Rooms.h"

#include <cstdint>

namespace game::battle {
class PlaceFightData;
}

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::rift {

/// A team for a challenge: the player's own or a helper's.
class SlotBattleHeroData : public Object {
public:
    static void Describe(Class<SlotBattleHeroData>& c);

    List<Ref<hero::HeroBattleDataExt>> battleHeroDatas;
    int64_t teamBattle = 0;
};

/// The heroes that hold a seat.
class SlotHerosDataResult : public Object {
public:
    static void Describe(Class<SlotHerosDataResult>& c);

    eShiKongLieXiResult state = eShiKongLieXiResult::None;
    List<Ref<hero::HeroBattleDataExt>> enemys;
};

/// The request to challenge for a seat.
class ChallengeParam : public Object {
public:
    static void Describe(Class<ChallengeParam>& c);

    int mapid = 0;
    int fractureid = 0;
    Guid roomGuid;
    Ref<SlotBattleHeroData> slotBattleHeroData;
    Ref<SlotBattleHeroData> helpSlotBattleHeroData;
    int pos = 0;
    Guid enemyGuid;
    int maxEndTime = 0;
    bool hasPlayer = false;
};

/// The reply to challenging for a seat.
class ChallengeResult : public Object {
public:
    static void Describe(Class<ChallengeResult>& c);

    eShiKongLieXiResult state = eShiKongLieXiResult::None;
    int safeTime = 0;
    int endTime = 0;
    Ref<RoomSlotData> roomSlotData;
    Ref<battle::PlaceFightData> placeFightData;
    Ref<RewardSet> dropData = New<RewardSet>();
    Ref<ShiKongLieXiRewardItem> shiKongLieXiReward;
    bool isFirstChallenge = false;
};

/// The reply to challenging a monster.
class ChallengeMonsterResult : public Object {
public:
    static void Describe(Class<ChallengeMonsterResult>& c);

    eShiKongLieXiResult state = eShiKongLieXiResult::None;
};

/// The reply to using a time card.
class UseTimeCardResult : public Object {
public:
    static void Describe(Class<UseTimeCardResult>& c);

    eShiKongLieXiResult state = eShiKongLieXiResult::None;
    int safeTime = 0;
};

/// A player who may be asked for help.
class ShiKongLieXiPlayerInfoState : public Object {
public:
    static void Describe(Class<ShiKongLieXiPlayerInfoState>& c);

    PlayerInfoState playerInfoState;
    int helpNum = 0;
};

} // namespace game::rift
