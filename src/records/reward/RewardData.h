#pragma once

#include "base/Ref.h"
#include "records/reward/Enums.h"
#include "records/reward/RewardGroupSet.h"
#include "records/reward/RewardSet.h"

namespace game {

/// Rewards to show in a pop-up.
class RewardData : public Object {
public:
    static void Describe(Class<RewardData>& c);

    Ref<RewardSet> rewards;
    eRewardDisplayType rewardEnum = {};
    bool needSort = false;
};

/// Rewards to show in a pop-up, in sections.
class RewardGroupData : public Object {
public:
    static void Describe(Class<RewardGroupData>& c);

    /// Takes in every group of the other.
    void CombineGroup(const RewardGroupData& other) { rewards->AddRewardGroupSet(other.rewards); }

    eRewardDisplayType rewardEnum = eRewardDisplayType::Common;
    Ref<RewardGroupSet> rewards = New<RewardGroupSet>();
};

} // namespace game
