/*
 * Sets up the client side of rewards: its widget classes, tables, logic and windows. The logic and
 * the windows are registered by id or name, and are later found or opened by the same constant.
 */
#include "economy/reward/RewardClientPlugin.h"

#include "economy/reward/RewardClientLogic.h"
#include "economy/reward/Tables.h"
#include "economy/reward/api/RewardListSort.h"
#include "economy/reward/api/UIRewardItem.h"
#include "economy/reward/api/Windows.h"
#include "economy/reward/ui/RewardGrid.h"
#include "economy/reward/ui/RewardGridTip.h"
#include "economy/reward/ui/RewardUI.h"
#include "economy/reward/ui/SimpleRewardGrid.h"
#include "economy/reward/ui/UIRewardGroup.h"

namespace game::reward {

void RewardClientPlugin::DeclareClasses() {
    RegisterClasses<RewardUI, RewardTitleRes, UIRewardGroup, RewardListSort>();
    RegisterClasses<RewardGrid, RewardGridTip, SimpleRewardGrid, UIRewardItem>();
}

Task<> RewardClientPlugin::ReadyResources() {
    // The base loads the reward tables that both sides use; this override must keep the call, or
    // reward ids could not be looked up.
    co_await RewardPublicPlugin::ReadyResources();
    WillLoadPublic<RewardsDisplayTable>("RewardDisplay");
}

Task<> RewardClientPlugin::Create() {
    RegTemplate<RewardClientLogic>(RewardLogicId);
    RegUI(UIConfig(RewardUIName, "UI/Reward/RewardUI"));
    RegUI(UIConfig(RewardGridTip::UIName, "UI/Reward/RewardGridTip"));
    return {};
}

} // namespace game::reward
