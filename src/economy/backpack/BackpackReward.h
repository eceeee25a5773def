#pragma once

#include "economy/reward/api/RewardHandlers.h"

namespace game::backpack {

/// The rules of an item as a reward.
class BackpackReward final : public Object, public reward::IRewardPublicPlugin {
public:
    bool CheckRewardCombined(const Reward& re) const override;
    void CheckRewardVaild(const Reward& re, const Verdict& callback) const override;
    /// The better quality first, and fragments of one quality by rising id.
    int Compare(const Reward& x, const Reward& y) const override;
    std::string GetRewardName(const Reward& re) const override;
};

} // namespace game::backpack
