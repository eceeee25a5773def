/*
 * Connects the level gifts to the client: it registers the widget classes of the page and its
 * rows, requests the shared and the localized table, and registers the logic under the ID by which
 * it is known.
 */
#include "economy/level_reward/LevelRewardClientPlugin.h"

#include "economy/level_reward/LevelRewardClientLogic.h"
#include "economy/level_reward/Tables.h"
#include "economy/level_reward/ui/LevelRewardActivityUI.h"
#include "economy/level_reward/ui/LevelRewardItemUI.h"

namespace game::level_reward {

void LevelRewardClientPlugin::DeclareClasses() {
    RegisterClasses<LevelRewardActivityUI, LevelRewardItemUI>();
}

Task<> LevelRewardClientPlugin::ReadyResources() {
    WillLoadPublic<LevelGift_Table>("LevelGift");
    WillLoadLocalized<LevelGift_s_Table>("LevelGift_s");
    return {};
}

Task<> LevelRewardClientPlugin::Create() {
    RegTemplate<LevelRewardClientLogic>(LevelRewardLogicId);
    return {};
}

} // namespace game::level_reward
