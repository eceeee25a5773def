/*
 * Hooks the growth fund into the client: its widget classes, its tuning values and tables, and its
 * logic under GrowFundLogicId. The logic and the page read those values and tables, so
 * ReadyResources has to come before their use.
 */
#include "economy/growth_fund/GrowFundClientPlugin.h"

#include "economy/growth_fund/GrowFundClientLogic.h"
#include "economy/growth_fund/Tables.h"
#include "economy/growth_fund/Values.h"
#include "economy/growth_fund/api/IGrowFundLogic.h"
#include "economy/growth_fund/ui/GrowFundRewardItemUI.h"
#include "economy/growth_fund/ui/GrowFundUI.h"

namespace game::growth_fund {

void GrowFundClientPlugin::DeclareClasses() {
    RegisterClasses<GrowFundUI, GrowFundRewardItemUI>();
}

Task<> GrowFundClientPlugin::ReadyResources() {
    Values::Init();
    WillLoadPublic<fund_Table>("fund");
    WillLoadLocalized<fund_s_Table>("fund_s");
    return {};
}

Task<> GrowFundClientPlugin::Create() {
    RegTemplate<GrowFundClientLogic>(GrowFundLogicId);
    return {};
}

} // namespace game::growth_fund
