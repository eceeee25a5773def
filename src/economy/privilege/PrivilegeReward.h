#pragma once

#include "economy/reward/api/RewardCombining.h"
#include "economy/reward/api/RewardHandlers.h"

namespace game::privilege {

/// The rules of privilege rewards: they never merge, and all compare equal.
class PrivilegeReward final : public Object, public reward::IRewardPublicPlugin {
public:
    bool CheckRewardCombined(const Reward& re) const override { return reward::RewardCombines(re.mainType); }
    void CheckRewardVaild(const Reward& re, const Verdict& callback) const override;
    std::string GetRewardName(const Reward&) const override { return {}; }
};

} // namespace game::privilege
