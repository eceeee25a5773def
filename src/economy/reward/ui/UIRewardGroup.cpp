/*
 * Fills a panel with one cell per reward, sorts them when the group asks for it and a sorter is
 * bound, then starts the entrance.
 */
#include "economy/reward/ui/UIRewardGroup.h"

#include "economy/reward/api/RewardListSort.h"
#include "economy/reward/ui/UIRewardElement.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::reward {

void UIRewardGroup::Describe(Class<UIRewardGroup>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIRewardGroup::GridTarget>();
    c.Field<&UIRewardGroup::rewardTween>();
    c.Field<&UIRewardGroup::sorter>();
}

void UIRewardGroup::SetData(const RewardGroup& group) {
    if (!group.rewards || group.rewards->Count() == 0)
        return;
    for (const Reward& reward : *group.rewards)
        UIRewardElement::CreateCell(reward, GridTarget);
    // Sorting comes after all cells exist and before their entrance starts.
    if (sorter && group.needSort)
        sorter->Sort();
    UIRewardElement::RunSequence(rewardTween);
}

} // namespace game::reward
