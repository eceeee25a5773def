/*
 * Wires privileges into the game: it loads their tables, registers how privilege rewards are
 * checked, and sets up the client's logic and widget classes. The public plugin does the common
 * part, and the client plugin runs that first and then adds the localized table. Lookups by id
 * read the loaded table directly.
 */
#include "economy/privilege/PrivilegeClientPlugin.h"

#include "base/Format.h"
#include "economy/privilege/PrivilegeClientLogic.h"
#include "economy/privilege/PrivilegeReward.h"
#include "economy/privilege/Tables.h"
#include "economy/privilege/ui/privilegeGrid.h"
#include "economy/privilege/ui/privilegeGridBuyTip.h"
#include "economy/reward/api/RewardPublicPlugin.h"

namespace game::privilege {

void PrivilegeReward::CheckRewardVaild(const Reward& re, const Verdict& callback) const {
    const bool valid = privilege_Table::Find(re.id) != nullptr;
    // The callback may be left empty; for a valid id it gets an empty text.
    if (callback)
        callback(valid, valid ? std::string() : Format("特权，id:{0} 不存在", re.id));
}

void PrivilegePublicPlugin::RequestPlugin(PluginRequests& requests) {
    requests.Add<reward::RewardPublicPlugin>();
}

Ref<IPrivilegeTemplate> PrivilegePublicPlugin::GetPrivilegeTemplate(int id) {
    return privilege_Table::Find(id);
}

Task<> PrivilegePublicPlugin::ReadyResources() {
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::Privilege, New<PrivilegeReward>());
    WillLoadPublic<privilege_Table>("privilege");
    WillLoadPublic<privilegeenum_Table>("privilegeenum");
    return {};
}

void PrivilegeClientPlugin::DeclareClasses() {
    RegisterClasses<privilegeGrid, privilegeGridBuyTip, privilegeRewardActivityUI>();
}

Task<> PrivilegeClientPlugin::ReadyResources() {
    // This override replaces the public one, so without the call neither the reward handler nor
    // the two public tables would be registered.
    co_await PrivilegePublicPlugin::ReadyResources();
    WillLoadLocalized<privilegeenum_s_Table>("privilegeenum_s");
}

Task<> PrivilegeClientPlugin::Create() {
    RegTemplate<PrivilegeClientLogic>(PrivilegeLogicId);
    return {};
}

} // namespace game::privilege
