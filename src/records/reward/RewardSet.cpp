#include "records/reward/RewardSet.h"

namespace game {

void RewardSet::AddReward(const Reward& item) {
    const auto combines = canCombine.load();
    const int index = combines && combines(item) ? rewards.IndexOf(item) : -1;
    if (index >= 0)
        rewards[index] = rewards[index] + item;
    else
        rewards.Add(item);
}

void RewardSet::AddRewardSet(const Ref<RewardSet>& source) {
    if (!source)
        return;
    if (rewards.IsEmpty()) {
        rewards = source->rewards;
        return;
    }
    // Groups share their sets, so the source may be this very set.
    for (const Reward& item : List(source->rewards))
        AddReward(item);
}

} // namespace game
