#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/mission/Enums.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/reward/RewardSet.h"

#include <cstdint>

namespace game::mission {

/// How far one condition of a mission has come.
class MissionConditionData : public Object {
public:
    static void Describe(Class<MissionConditionData>& c);

    int id = 0;
    int64_t value = 0;
};

/// A mission with the conditions to finish it and those for it to appear.
class MissionItemData : public Object {
public:
    static void Describe(Class<MissionItemData>& c);

    int id = 0;
    List<Ref<MissionConditionData>> reach_condition;
    List<Ref<MissionConditionData>> appear_condition;
};

/// The missions of one kind.
class MissionData : public Object {
public:
    static void Describe(Class<MissionData>& c);

    List<Ref<MissionItemData>> items;
    List<int> finished;
};

/// A reward for activity points.
class MissionActiveCountItemData : public Object {
public:
    static void Describe(Class<MissionActiveCountItemData>& c);

    int id = 0;
    bool bgot_reward = false;
};

/// The rewards for the activity points of one kind of mission.
class MissionActiveCountData : public Object {
public:
    static void Describe(Class<MissionActiveCountData>& c);

    List<Ref<MissionActiveCountItemData>> items;
};

/// The saved missions.
class MissionDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<MissionDatas>& c);

    Dict<MissionEnum::eMissionMainType, Ref<MissionData>> missionDatas;
    Dict<MissionEnum::eMissionMainType, Ref<MissionActiveCountData>> missionActiveCountDatas;
};

/// The reply to fetching a reward for activity points.
class GetMisssRewardResult : public Object {
public:
    static void Describe(Class<GetMisssRewardResult>& c);

    bool succeed = false;
    Ref<RewardSet> rewardSet;
};

} // namespace game::mission
