#pragma once

#include "economy/reward/api/RewardCombining.h"
#include "economy/reward/api/RewardHandlers.h"

namespace game::money {

/// The rules of a currency as a reward.
class MoneyReward final : public Object, public reward::IRewardPublicPlugin {
public:
    bool CheckRewardCombined(const Reward& re) const override { return reward::RewardCombines(re.mainType); }
    void CheckRewardVaild(const Reward& re, const Verdict& callback) const override;
    std::string GetRewardName(const Reward& re) const override;
};

} // namespace game::money
