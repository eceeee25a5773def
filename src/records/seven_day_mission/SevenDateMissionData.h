#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::seven_day_mission {

/// One day on which the player logged in.
class LoginItemData : public Object {
public:
    static void Describe(Class<LoginItemData>& c);

    DateTime loginDateTime;
    bool isGetReward = false;
};

/// The progress in one series of login rewards.
class LoginRewardItem : public Object {
public:
    static void Describe(Class<LoginRewardItem>& c);

    List<Ref<LoginItemData>> loginList;
    DateTime lastFetchDateTime;
};

/// The progress in one mission activity.
class ActivityMissionItem : public Object {
public:
    static void Describe(Class<ActivityMissionItem>& c);

    List<int> gotRewardGrowIds;
    int sumPoint = 0;
    List<int> getPointRewardList;
    bool isCharge = false;
};

/// The saved missions and login rewards.
class SevenDateMissionPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<SevenDateMissionPublicDatas>& c);

    Dict<int, List<int>> getMissionRewardDic;
    int sumPoint = 0;
    List<int> getPointRewardList;
    Ref<LoginRewardItem> sevenDayLoginReward = New<LoginRewardItem>();
    Ref<LoginRewardItem> fiftenDayLoginReward = New<LoginRewardItem>();
    Dict<Guid, Ref<LoginRewardItem>> allActivity;
    Dict<Guid, Ref<ActivityMissionItem>> allActivityMission;
};

} // namespace game::seven_day_mission
