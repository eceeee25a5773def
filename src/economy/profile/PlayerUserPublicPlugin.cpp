/*
 * Connects the profile's tables to the rest of the game. ReadyResources registers portraits and
 * frames as backpack item templates, sets the reward rules for player properties and names the
 * tables to load. The static getters then hand out rows as interfaces, so callers need not know
 * the row types.
 */
#include "economy/profile/api/PlayerUserPublicPlugin.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/profile/Portraits.h"
#include "economy/profile/Tables.h"
#include "economy/reward/api/RewardCombining.h"
#include "economy/reward/api/RewardPublicPlugin.h"

namespace game::profile {
namespace {

/// The rules of rewards such as experience: they merge, are always valid, have no name and sort as equals.
class PlayerUserReward final : public Object, public reward::IRewardPublicPlugin {
    // Merging depends on the main type alone.
    bool CheckRewardCombined(const Reward& re) const override { return reward::RewardCombines(re.mainType); }
    // Answers through the callback before returning, so callers must be ready for it to run during
    // the call.
    void CheckRewardVaild(const Reward&, const Verdict& callback) const override { Invoke(callback, true, ""); }
    std::string GetRewardName(const Reward&) const override { return {}; }
};

} // namespace

Task<> PlayerUserPublicPlugin::ReadyResources() {
    // The lookups are passed as functions, so the tables are read when an item is asked for and
    // not here, ahead of their own load requests below.
    backpack::BackPackPublicPlugin::singleton()->RegisterItemTemplates(backpack::ItemType::Item_HeadShow,
                                                                       GetTemplateHeadShow, GetSTemplateHeadShow);
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::PlayerProperty, New<PlayerUserReward>());

    WillLoadPublic<playerSetting_Table>("PlayerSetting");
    WillLoadPublic<Headportrait_Table>("Headportrait");
    WillLoadLocalized<Headportrait_s_Table>("Headportrait_s");
    WillLoadPublic<risker_Table>("risker");
    return {};
}

// Gives null for a pair without a row.
Ref<IPlayerSettingTemplate> PlayerUserPublicPlugin::GetPlayerSettingTemplate(SettingConnectEnum connectType,
                                                                             int connectVal) {
    return playerSetting_Table::singleton()->GetItemByConnect(connectType, connectVal);
}

Ref<IRiskerTemplate> PlayerUserPublicPlugin::GetRiskerTemplate(int riskId) {
    return risker_Table::Find(riskId);
}

Ref<backpack::IITemTemplate> PlayerUserPublicPlugin::GetTemplateHeadShow(int id) {
    return Headportrait_Table::Find(id);
}

Ref<backpack::IITemSTemplate> PlayerUserPublicPlugin::GetSTemplateHeadShow(int id) {
    return Headportrait_s_Table::Find(id);
}

} // namespace game::profile
