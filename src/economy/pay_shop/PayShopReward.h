#pragma once

#include "economy/reward/api/RewardCombining.h"
#include "economy/reward/api/RewardHandlers.h"

namespace game::pay_shop {

/// The rules of diamond products as rewards: they never merge, and go by rising product id.
class PayShopReward final : public Object, public reward::IRewardPublicPlugin {
public:
    bool CheckRewardCombined(const Reward& re) const override { return reward::RewardCombines(re.mainType); }
    void CheckRewardVaild(const Reward& re, const Verdict& callback) const override;
    int Compare(const Reward& x, const Reward& y) const override { return x.id - y.id; }
    std::string GetRewardName(const Reward&) const override { return {}; }
};

} // namespace game::pay_shop
