#pragma once

// Board items given as rewards: equal ones merge, all are valid, none goes before another and none has a name.

#include "economy/reward/api/RewardCombining.h"
#include "economy/reward/api/RewardHandlers.h"

namespace game::oracle {

class OracleReward final : public Object, public reward::IRewardPublicPlugin {
public:
    bool CheckRewardCombined(const Reward& re) const override { return reward::RewardCombines(re.mainType); }
    void CheckRewardVaild(const Reward&, const Verdict&) const override {}
    int Compare(const Reward&, const Reward&) const override { return 0; }
    std::string GetRewardName(const Reward&) const override { return ""; }
};

} // namespace game::oracle
