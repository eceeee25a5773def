/*
 * Draws the rewards and the hero fragment for the dispatch windows.
 */
#include "social/dispatch/ui/MissionRewards.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/scene/Node.h"
#include "social/dispatch/Values.h"
#include "ui/core/Setters.h"

namespace game::dispatch {

Ref<RewardSet> ShowMissionRewards(reward::IRewardLogic& rewards, int rewardId, float factor, const Ref<Node>& grids) {
    const Ref<RewardSet> row = reward::RewardPublicPlugin::GetRewardsByID(rewardId);
    // A missing row gives an empty set, not null, so the caller can hand the result on, for
    // example to work out a privilege's extras.
    const Ref<RewardSet> multiplied = row ? *row * factor : New<RewardSet>();
    if (row)
        rewards.CreateRewardGrids(multiplied, grids, true);
    return multiplied;
}

void ShowHeroFragment(reward::IRewardLogic& rewards, const Ref<Node>& node) {
    if (!node)
        return;
    // Cleared first, so that showing it again does not add a second grid.
    ClearChildren(node);
    rewards.CreateRootRewardGrid(Values::Get().HeroFragmentRewardID, node);
}

} // namespace game::dispatch
