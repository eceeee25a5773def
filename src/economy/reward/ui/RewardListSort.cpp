/*
 * Orders reward cells by comparing the rewards their binders carry and moving their nodes to
 * match.
 */
#include "economy/reward/api/RewardListSort.h"

#include "economy/reward/api/Rewards.h"
#include "engine/scene/Node.h"

namespace game::reward {

int RewardDataBinder::CompareTo(const Ref<RewardDataBinder>& other) const {
    return other ? reward::CompareTo(data, other->data) : 0;
}

void RewardListSort::Describe(Class<RewardListSort>& c) {
    c.Base<Component>();
    c.Field<&RewardListSort::isAuto>().Named("auto");
}

void RewardListSort::OnStart() {
    if (isAuto)
        Sort();
}

void RewardListSort::Sort() {
    List<Ref<RewardDataBinder>> binders = node()->GetAllBelow<RewardDataBinder>();
    binders.Sort([](const auto& a, const auto& b) { return a->CompareTo(b); });
    // Rising indices leave earlier placements alone: for the sorted order C, A, B, C moves to 0,
    // then A to 1 and B to 2.
    for (int i = 0; i < binders.Count(); ++i)
        binders[i]->node()->SetSiblingIndex(i);
}

} // namespace game::reward
