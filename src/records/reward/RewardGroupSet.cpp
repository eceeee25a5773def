#include "records/reward/RewardGroupSet.h"

namespace game {

bool RewardGroup::TryAddGroup(const RewardGroup& target) {
    if (group != target.group)
        return false;
    rewards->AddRewardSet(target.rewards);
    return true;
}

void RewardGroupSet::Add(const Ref<RewardGroup>& item) {
    if (!item)
        return;
    for (const Ref<RewardGroup>& held : groups) {
        if (held->TryAddGroup(*item))
            return;
    }
    groups.Add(item);
}

} // namespace game
