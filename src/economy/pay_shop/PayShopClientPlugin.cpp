/*
 * Connects the pay shop to the client in three steps: the window classes are declared, the tables
 * and tuning values are requested together with the reward rules for diamonds, and the player
 * logic and first-pay window are registered. The reward rules read the same "pay" table that is
 * requested here.
 */
#include "economy/pay_shop/PayShopClientPlugin.h"

#include "base/Format.h"
#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/pay_shop/PayShopReward.h"
#include "economy/pay_shop/Tables.h"
#include "economy/pay_shop/Values.h"
#include "economy/pay_shop/ui/FirstPayUI.h"
#include "economy/pay_shop/ui/PayGridBuyTip.h"
#include "economy/pay_shop/ui/PayRebatUI.h"
#include "economy/reward/api/RewardPublicPlugin.h"

namespace game::pay_shop {

// A diamond reward's id is a product id, so it is valid when "pay" has that row. A valid one
// reports an empty text.
void PayShopReward::CheckRewardVaild(const Reward& re, const Verdict& callback) const {
    const bool valid = PayTable::Find(re.id) != nullptr;
    if (callback)
        callback(valid, valid ? std::string() : Format("钻石，id:{0} 不存在", re.id));
}

void PayShopClientPlugin::DeclareClasses() {
    RegisterClasses<FirstPayUI, PayGridBuyTip, PayRebatUI, PayRebatItem>();
}

Task<> PayShopClientPlugin::ReadyResources() {
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::Diamond, New<PayShopReward>());
    Values::Init();
    TableMgr::singleton()->WillLoadPublic<PayTable>("pay");
    TableMgr::singleton()->WillLoadPublic<PayRebat_table>("AccumulatesPay");
    TableMgr::singleton()->WillLoadLocalized<PayRebat_s_table>("AccumulatesPay_s");
    return {};
}

Task<> PayShopClientPlugin::Create() {
    PlayerTemplateClientMgr::singleton()->RegTemplate<PayShopClientLogic>(PayShopLogicId);
    // FirstPayUI closes itself by this same name.
    UIMgr::singleton()->RegUI(UIConfig(FirstPayName, "UI/Activity/UIActivityFirstRecharge"));
    return {};
}

} // namespace game::pay_shop
