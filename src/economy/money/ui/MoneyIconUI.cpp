/*
 * Shows a currency as a picture on its own node or as text in textIcon. The type from the template
 * is loaded on creation, and the ResetIcon overloads change it later.
 */
#include "economy/money/api/MoneyIconUI.h"

#include "base/Log.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::money {

void MoneyIconUI::Describe(Class<MoneyIconUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MoneyIconUI::moneyType>();
    c.Field<&MoneyIconUI::textIcon>();
}

void MoneyIconUI::OnCreate() {
    // ResetIcon with a type may have run before this and loaded the picture already.
    if (!isReset)
        SetIcon();
}

void MoneyIconUI::SetIcon() {
    if (!LoadIcon())
        console::Info(Format("moneyItem is null,type:{0}", moneyType));
}

void MoneyIconUI::ResetIcon(Currency type) {
    isReset = true;
    moneyType = type;
    ShowAsText(false);
    LoadIcon();
}

void MoneyIconUI::ResetIcon(Currency type, const std::string& moneyCode) {
    // Only RMB is shown by its code; for another currency the code is ignored.
    if (type == Currency::RMB)
        ResetIcon(moneyCode);
    else
        ResetIcon(type);
}

void MoneyIconUI::ResetIcon(const std::string& moneyText) {
    ShowAsText(true);
    SetText(textIcon, moneyText);
}

void MoneyIconUI::ShowAsText(bool asText) {
    // The component is switched, not the node, so the widget itself stays active.
    if (const Ref<Image> image = node()->Get<Image>())
        image->SetEnabled(!asText);
    SetActive(textIcon, asText);
}

// Returns false and leaves the old picture if the currency has no row.
bool MoneyIconUI::LoadIcon() {
    const Ref<IMoneyTemplate> row = MoneyPublicPlugin::GetMoneyTemplate(moneyType);
    if (!row)
        return false;
    if (moneyType == Currency::RMB)
        UIResourceMgr::singleton()->LoadLanguageImg(node()->Get<Image>(), "MoneyIcon/", row->I_iconimg());
    else
        SetPicture(node()->Get<Image>(), row->iconPath());
    return true;
}

} // namespace game::money
