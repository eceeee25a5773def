#pragma once

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/dungeon/Enums.h"
#include "records/dungeon/RoomData.h"
#include "records/player/PlayerInfo.h"
#include "records/reward/RewardGroupSet.h"

namespace game::battle {
class PlaceFightData;
}

namespace game::drop {
class DropNetData;
}

namespace game::dungeon {

/// What a room is doing in its current wave.
GAME_ENUM(eChallengeState, Wait = 0, Offline = 1, ChallengeBoss = 2);

/// The wave that a room has reached.
class WaveInfo : public Object {
public:
    static void Describe(Class<WaveInfo>& c);

    int wave_index = 0;
    eChallengeState state = eChallengeState::Wait;
    int start_wave_time = 0;
    bool isFinish = false;
};

/// A room whose challenge has begun, in full.
class ChallengeRoomData : public Object {
public:
    static void Describe(Class<ChallengeRoomData>& c);

    Ref<RoomData> room;
    Ref<WaveInfo> wave;
    bool isAllVictory = false;
    Guid privilegeID;
    Ref<RewardGroupSet> rewardGroupSet = New<RewardGroupSet>();
    List<Guid> myHeros;
    int firstWaveTime = 0;

    /// Swaps two lanes (1 to 3) of the formation, slot by slot, and the lanes of the players sitting in them. Rows
    /// outside 1 to 3 change nothing.
    void ExchangeTeamRow(int row_1, int row_2);
};

/// A room whose challenge has begun, as the list shows it.
class ChallengeRoomSimpleData : public Object {
public:
    static void Describe(Class<ChallengeRoomSimpleData>& c);

    ObjectNetGuid netGuid;
    int tid = 0;
    int createTime = 0;
    Ref<WaveInfo> wave;
    List<Guid> myHeros;
    Guid privilegeID;
    Dict<int, Ref<PlayerInfo>> players;
    Guid roomOwnerGuid;
    int firstWaveTime = 0;
    int startTime = 0;
};

/// The end of a stage.
class StageOver : public Object {
public:
    static void Describe(Class<StageOver>& c);

    int stage = 0;
    bool isVictory = false;
};

/// The reply to challenging a boss.
class BossFightData : public Object {
public:
    static void Describe(Class<BossFightData>& c);

    DiXiaChengBossBattleState fightState = DiXiaChengBossBattleState::Default;
    Ref<RewardGroupSet> rewards;
    Ref<battle::PlaceFightData> fightData;
    Ref<StageOver> stageOver;
};

/// The reply to fetching what a room earned while the player was away.
class OffLineRewardData : public Object {
public:
    static void Describe(Class<OffLineRewardData>& c);

    bool fetchState = false;
    Ref<RewardGroupSet> rewards;
};

/// What one room earned, as the offline report fetches it.
class FatchReportOffLineRewardData : public Object {
public:
    static void Describe(Class<FatchReportOffLineRewardData>& c);

    Guid roomGuid;
    Ref<drop::DropNetData> rewards;
};

} // namespace game::dungeon
