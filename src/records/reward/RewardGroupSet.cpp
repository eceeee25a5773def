/*
 * Merges reward sections so that each kind occurs once. The other ways of adding all end in
 * AddRewardGroup, which offers the item to each held group through TryAddGroup.
 */
#include "records/reward/RewardGroupSet.h"

#include "records/reward/RewardData.h"

namespace game {

bool RewardGroup::TryAddGroup(const RewardGroup& target) {
    if (group != target.group)
        return false;
    // Only the rewards are taken over; this group keeps its own needSort.
    rewards->AddRewardSet(target.rewards);
    return true;
}

void RewardGroupSet::AddRewardGroup(const Ref<RewardGroup>& item) {
    if (!item)
        return;
    for (const Ref<RewardGroup>& held : groups) {
        if (held->TryAddGroup(*item))
            return;
    }
    // The group is shared with the caller, so a later merge into it shows there too.
    groups.Add(item);
}

void RewardGroupSet::AddRewardGroupSet(const Ref<RewardGroupSet>& source) {
    if (source)
        for (const Ref<RewardGroup>& item : source->groups)
            AddRewardGroup(item);
}

void RewardGroupSet::AddRewardSet(eRewardGroupType groupType, const Ref<RewardSet>& reward, bool needSort) {
    if (!reward)
        return;
    const auto item = New<RewardGroup>();
    item->group = groupType;
    item->rewards = reward;
    item->needSort = needSort;
    AddRewardGroup(item);
}

void RewardGroupSet::AddRewardSet(eRewardGroupType groupType, const Ref<RewardData>& reward) {
    if (reward)
        AddRewardSet(groupType, reward->rewards, reward->needSort);
}

} // namespace game
