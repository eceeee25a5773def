#pragma once

#include "base/Ref.h"

namespace game {
class Node;
class RewardSet;
} // namespace game

namespace game::reward {
class IRewardLogic;
}

namespace game::dispatch {

/// Shows the rewards of that row, times the factor of the mission's level, in the grids, and gives them. Without the
/// row it shows nothing and gives an empty set.
Ref<RewardSet> ShowMissionRewards(reward::IRewardLogic& rewards, int rewardId, float factor, const Ref<Node>& grids);
/// Shows the hero's fragment that a mission may bring in that node, where the window has one.
void ShowHeroFragment(reward::IRewardLogic& rewards, const Ref<Node>& node);

} // namespace game::dispatch
