#pragma once

#include "economy/reward/api/RewardCombining.h"
#include "economy/reward/api/RewardHandlers.h"

namespace game::hero {

/// The rules of hero rewards: the id is a hero template, and a quality, when set, must lie in its range.
class HeroReward final : public Object, public reward::IRewardPublicPlugin {
public:
    /// Equal hero rewards merge, whatever their qualities.
    bool CheckRewardCombined(const Reward& re) const override { return reward::RewardCombines(re.mainType); }
    void CheckRewardVaild(const Reward& re, const Verdict& callback) const override;
    /// A hero reward has no name of its own.
    std::string GetRewardName(const Reward& re) const override { return {}; }
};

} // namespace game::hero
