/*
 * Registers the currency feature's widgets, logic and windows with the client, and keeps the title
 * bar's template loaded. Create makes the names known under which the buying code opens its
 * windows, and Destroy disposes of the resource set that TitleBarTemplate loads from.
 */
#include "economy/money/MoneyClientPlugin.h"

#include "economy/money/MoneyClientLogic.h"
#include "economy/money/api/MoneyCostUI.h"
#include "economy/money/api/MoneyGridTip.h"
#include "economy/money/ui/MoneyBuyUI.h"
#include "economy/money/ui/MoneyCostConfirm.h"
#include "economy/money/ui/MoneyGrid.h"
#include "economy/money/ui/TopMoneyUI.h"
#include "engine/templates/Template.h"

namespace game::money {

void MoneyClientPlugin::DeclareClasses() {
    RegisterClasses<MoneyBuyUI, MoneyCostConfirm, MoneyCostUI, MoneyGrid, MoneyGridTip, MoneyIconUI, TopMoneyItemUI,
                    TopMoneyUI>();
}

Task<> MoneyClientPlugin::Create() {
    RegTemplate<MoneyClientLogic>(MoneyLogicId);
    RegUI(UIConfig(MoneyGridTip::UIName, "UI/Money/MoneyGridTip").MakeTop());
    // The data types here match what the buying code hands to OpenAsync for the same UIName;
    // change both together.
    RegUI<Window, MoneyBuyWindowData>(UIConfig(MoneyBuyUI::UIName, "UI/Money/MoneyBuyUI"));
    RegUI<Window, MoneyCostConfirmWindowData>(UIConfig(MoneyCostConfirm::UIName, "UI/Money/MoneyCostConfirm"));
    return {};
}

Task<> MoneyClientPlugin::Destroy() {
    resources->Dispose();
    return {};
}

Ref<Template> MoneyClientPlugin::TitleBarTemplate() {
    // Only a successful load is remembered, so after a failure the next call tries again.
    if (!baseLoadInfo)
        baseLoadInfo = resources->AddResourceEx("UI/Money/TopTitle");
    return baseLoadInfo ? As<Template>(baseLoadInfo->resObject()) : nullptr;
}

} // namespace game::money
