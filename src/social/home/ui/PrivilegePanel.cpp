/*
 * Fills a list of privilege rows each time the panel is enabled and lets a row open the shop for
 * its privilege. The panel clones one row per record, hands it the record through SetData and
 * listens to its OnGoBuy. The row raises that event from the callback it gives to OpenShop, and
 * the panel answers by deleting itself. The shop row found in SetData feeds both the name and the
 * tip, while buying looks up a template of its own.
 */
#include "social/home/ui/PrivilegePanel.h"

#include "base/Format.h"
#include "economy/money/api/MoneyGridTip.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "engine/canvas/Canvas.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"
#include "ui/windows/OpenView.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

using privilege::PrivilegeState;

constexpr const char* RowPath = "UI/Privilege/privilegeItem";
constexpr int NeverOwnedText = 133, OverText = 134, RenewText = 135, BuyText = 136;

} // namespace

void PrivilegeMsgUI::Describe(Class<PrivilegeMsgUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PrivilegeMsgUI::ItemRoot>();
    c.Method<&PrivilegeMsgUI::CloseUI>();
}

void PrivilegeMsgUI::OnEnable() {
    UIItemWidget::OnEnable();
    if (!ItemRoot)
        return;
    // Rows of an earlier enabling go first, or each enabling would add another full set below
    // them.
    DestroySubTrans(ItemRoot);
    // Running first, then ended, then never owned; table order within each.
    const List<privilege::PrivilegeRes> all = GetPlayerLogic<privilege::IPrivilegePublicLogic>()->GetAllPrivilegeRes();
    List<privilege::PrivilegeRes> ordered;
    // One pass over the table per state gives the grouping without a sort. A record in none of
    // these three states gets no row.
    for (const PrivilegeState state : {PrivilegeState::Using, PrivilegeState::Over, PrivilegeState::NeverOwn})
        for (const privilege::PrivilegeRes& res : all)
            if (res.state == state)
                ordered.Add(res);
    for (const privilege::PrivilegeRes& res : ordered) {
        const Ref<Node> made = AddGameInstance(RowPath, ItemRoot);
        // A failed clone ends the whole fill, as every row comes from this same path. Rows made
        // before it stay.
        if (!made)
            return MyLog::LogError("UI/Privilege/privilegeItem is null");
        const Ref<PrivilegeItemAtMainUI> row = made->Get<PrivilegeItemAtMainUI>();
        if (!row)
            return MyLog::LogError("UI/MainScene/PrivilegeItemAtMainUI not have script");
        made->SetName(Format("Privilege{0}", res.privilegeID)); // for the plays
        row->SetData(res);
        row->OnGoBuy.Add<&PrivilegeMsgUI::OnGoBuy>(this);
    }
}

void PrivilegeMsgUI::CloseUI() {
    DeleteInstance(node());
}

void PrivilegeItemAtMainUI::Describe(Class<PrivilegeItemAtMainUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PrivilegeItemAtMainUI::PrivilegeGridRoot>();
    c.Field<&PrivilegeItemAtMainUI::privilgeName>();
    c.Field<&PrivilegeItemAtMainUI::TimeMsg>();
    c.Field<&PrivilegeItemAtMainUI::BuyButtonObj>();
    c.Field<&PrivilegeItemAtMainUI::BtnTxt>();
    c.Method<&PrivilegeItemAtMainUI::BuyPrivilege>();
}

void PrivilegeItemAtMainUI::SetData(const privilege::PrivilegeRes& privilegeres) {
    // The copy is kept because the state texts, the purchase and its callback read the id and end
    // time after this call.
    priRes = privilegeres;
    if (PrivilegeGridRoot)
        if (const Ref<privilege::IPrivilegeGrid> grid =
                GetPlayerLogic<privilege::IPrivilegeClientLogic>()->CreatGrid(priRes.privilegeID, PrivilegeGridRoot))
            grid->clickAction.Add(this, [this] { ShowPrivilgeTip(); });
    // A missing plugin and a missing shop row both end as null here, and ShowPrivilgeTip then
    // opens nothing.
    shopTemplate =
        shop::ShopPublicPlugin::singleton()
            ? shop::ShopPublicPlugin::singleton()->GetShopSTemplate(shop::Shop_Enum::privilege, priRes.privilegeID)
            : nullptr;
    if (!shopTemplate) {
        MyLog::LogError("shopTemplate is null,privilege,id:{0}", priRes.privilegeID);
    } else {
        priName = shopTemplate->I_name();
        SetText(privilgeName, priName);
    }
    // Runs without a shop row too, so the time and the button still follow the state.
    HandlePrivilegeState(priRes.state);
}

void PrivilegeItemAtMainUI::HandlePrivilegeState(PrivilegeState state) {
    // A running privilege hides the button, which is why its case below leaves BtnTxt alone.
    game::SetActive(BuyButtonObj, state != PrivilegeState::Using);
    switch (state) {
    case PrivilegeState::Using: {
        // Worked out once per call, with no tick behind it: an overTime of 5000 at second 4400
        // shows 600 seconds left until the state is handled again.
        SetText(TimeMsg, privilege::LeftTimeText(priRes.overTime - TimeMgr::singleton()->totalSecond()));
        break;
    }
    case PrivilegeState::Over:
        SetText(BtnTxt, ClientText(RenewText));
        SetText(TimeMsg, ClientText(OverText));
        break;
    case PrivilegeState::NeverOwn:
        SetText(BtnTxt, ClientText(BuyText));
        SetText(TimeMsg, ClientText(NeverOwnedText));
        break;
    }
}

void PrivilegeItemAtMainUI::BuyPrivilege() {
    const Ref<shop::IShopTemplate> row =
        shop::ShopPublicPlugin::singleton()
            ? shop::ShopPublicPlugin::singleton()->GetShopTemplate(shop::Shop_Enum::privilege, priRes.privilegeID)
            : nullptr;
    if (!row)
        return;
    const auto shops = GetPlayerLogic<shop::IShopClientLogic>();
    const int privilegeId = priRes.privilegeID;
    // The id is captured by value, so the event names the privilege that was tapped even if
    // SetData gives the row another record before the callback runs.
    auto onOpendEnd = Bind(this, [this, privilegeId](const Ref<View>&) { OnGoBuy.Raise(privilegeId); });
    shops->OpenShop(shop::Shop_Enum::privilege, row->I_templateId(), std::move(onOpendEnd));
}

void PrivilegeItemAtMainUI::ShowPrivilgeTip() {
    // The tip is placed with the canvas above the enclosing view, so a row outside any view shows
    // none.
    const Ref<View> parent = node()->GetAbove<View>();
    if (!parent || !shopTemplate)
        return;
    if (const Ref<money::MoneyGridTip> tip = FindOrOpenView<money::MoneyGridTip>(money::MoneyGridTip::UIName))
        tip->ShowMsg(shopTemplate->I_name(), shopTemplate->I_desc(), "", PrivilegeGridRoot,
                     parent->node()->GetAbove<Canvas>());
}

void PrivilegeItemAtMainUI::DestroyImp() {
    UIItemWidget::DestroyImp();
    OnClose.Raise();
}

} // namespace game::home
