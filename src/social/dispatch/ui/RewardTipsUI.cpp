/*
 * Fills the reward preview from a row's id, replacing whatever grids were there before.
 */
#include "social/dispatch/ui/RewardTipsUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"

namespace game::dispatch {

void RewardTipsUI::Describe(Class<RewardTipsUI>& c) {
    c.Base<View>();
    c.Field<&RewardTipsUI::rewardRoot>();
    c.Field<&RewardTipsUI::closeBtn>();
}

void RewardTipsUI::ShowRewards(int rewardId) {
    ClearChildren(rewardRoot);
    // Opening the window without a value passes 0, which ends here with an empty preview, as does
    // an id without a row.
    if (!rewardRoot || rewardId < 1)
        return;
    if (const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(rewardId))
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(rewards, rewardRoot, true);
}

} // namespace game::dispatch
