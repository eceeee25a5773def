/*
 * Edits a list of rewards, merging equal ones where canCombine permits.
 */
#include "records/reward/RewardSet.h"

#include "base/Numeric.h"

namespace game {

void RewardSet::AddReward(const Reward& item) {
    // Loaded once, so that the null test and the call use the same pointer.
    const auto combines = canCombine.load();
    const int index = combines && combines(item) ? rewards.IndexOf(item) : -1;
    if (index >= 0)
        rewards[index] = rewards[index] + item;
    else
        rewards.Add(item);
}

void RewardSet::AddRewardList(const List<Reward>& source) {
    // Groups share their sets, so the source may be this very list.
    for (const Reward& item : List(source))
        AddReward(item);
}

void RewardSet::AddRewardSet(const Ref<RewardSet>& source) {
    if (!source)
        return;
    // Skips AddReward, so equal entries within the source stay separate.
    if (rewards.IsEmpty()) {
        rewards = source->rewards;
        return;
    }
    AddRewardList(source->rewards);
}

void RewardSet::Set(int index, Reward value) {
    if (rewards.HasIndex(index))
        rewards[index] = std::move(value);
}

void RewardSet::RemoveAt(int index) {
    if (rewards.HasIndex(index))
        rewards.RemoveAt(index);
}

Ref<RewardSet> RewardSet::operator*(float factor) const {
    const auto scaled = New<RewardSet>();
    for (Reward item : rewards) {
        // Each entry is rounded before it is added: two combinable entries of 5 scaled by 0.5
        // become 2 each, 4 together, not 5.
        if (item.mainType == eRewardType::Money)
            item.count = RoundToInt(static_cast<float>(item.count) * factor);
        scaled->AddReward(item);
    }
    return scaled;
}

} // namespace game
