#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/reward/RewardSet.h"

namespace game::explore {

/// One group of the storehouse and which of its items were found.
class StoreHouseGroupData : public Object {
public:
    static void Describe(Class<StoreHouseGroupData>& c);

    int group = 0;
    Dict<int, bool> Items;
    bool allStatus = false;
};

/// The saved storehouse.
class ExplorePublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<ExplorePublicDatas>& c);

    int curGroup = 0;
    Dict<int, Ref<StoreHouseGroupData>> groupData;
};

/// The rewards of one exploration.
class RewardSetInfo : public Object {
public:
    static void Describe(Class<RewardSetInfo>& c);

    Ref<RewardSet> normalReward = New<RewardSet>();
    Ref<RewardSet> specialRewards = New<RewardSet>();
    Ref<RewardSet> tequanReward = New<RewardSet>(); // added by privileges
};

/// The reply to exploring.
class ExploreResultData : public Object {
public:
    static void Describe(Class<ExploreResultData>& c);

    bool isScucess = false;
    List<Ref<RewardSetInfo>> Rewards;
    Dict<int, Ref<StoreHouseGroupData>> shgDatas;
    int newestGroup = 0;
};

} // namespace game::explore
