#include "economy/money/api/TopMoneyItemUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyGridTip.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/windows/OpenView.h"

namespace game::money {
namespace {

constexpr int AtLimitTip = 1501;

} // namespace

void TopMoneyItemUI::Describe(Class<TopMoneyItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TopMoneyItemUI::moneyImg>();
    c.Field<&TopMoneyItemUI::buyMoneyBtn>();
    c.Field<&TopMoneyItemUI::maxCount>();
    c.Field<&TopMoneyItemUI::countGo>();
    c.Field<&TopMoneyItemUI::moneyCount>();
    c.Method<&TopMoneyItemUI::BuyMoneyBtn>();
    c.Method<&TopMoneyItemUI::OnClickPressGold>();
}

void TopMoneyItemUI::Init(Currency type) {
    moneyType = type;
    const Ref<IMoneyTemplate> row = MoneyPublicPlugin::GetMoneyTemplate(type);
    if (!row)
        return MyLog::LogError("MoneyItem is null in moneyTable,id:{0}", type);
    SetLimit(row->I_mLimit());
    SetPicture(moneyImg, row->iconPath());
    SetActive(buyMoneyBtn, IsOnSale(*row));
    SyncMoneyCount();
}

bool TopMoneyItemUI::IsOnSale(const IMoneyTemplate& row) const {
    // Gold and diamonds are sold by the shops that answer these events.
    if (moneyType == Currency::Gold)
        return !GetPlayerLogic<IMoneyLogic>()->ShowShopBuyUIEvent.IsEmpty();
    if (isDiamond())
        return !GetPlayerLogic<IMoneyLogic>()->AddMoneyUIEvent.IsEmpty();
    return row.I_buyMoneyType() != Currency{};
}

void TopMoneyItemUI::UpdateCount(int64_t count) {
    curMoneyCount = count;
    if (isHasLimit)
        RefreshBuyMoneyBtnStatus();
    moneyCount->RunTween(count);
}

void TopMoneyItemUI::SyncMoneyCount() {
    UpdateCount(GetPlayerLogic<IMoneyLogic>()->GetMoneyCount(isDiamond() ? Currency::SystemYB : moneyType));
}

void TopMoneyItemUI::SetLimit(int64_t limit) {
    maxMoneyCount = limit;
    SetText(maxCount, limit);
}

void TopMoneyItemUI::SwitchToCountLimitState(std::optional<int64_t> limit) {
    if (limit)
        SetLimit(*limit);
    isHasLimit = true;
    SetActive(countGo, true);
    RefreshBuyMoneyBtnStatus();
}

void TopMoneyItemUI::BuyMoneyBtn() {
    if (IsOverLimit())
        ShowTip(AtLimitTip);
    else if (isDiamond())
        GetPlayerLogic<IMoneyLogic>()->AddMoneyUIEvent.Raise();
    else
        GetPlayerLogic<IMoneyLogic>()->BuyMoney(moneyType);
}

void TopMoneyItemUI::OnClickPressGold() {
    const Ref<MoneyGridTip> tip = FindOrOpenView<MoneyGridTip>(MoneyGridTip::UIName);
    if (const Ref<View> view = node()->GetAbove<View>(); tip && view)
        tip->SetData(moneyType, moneyImg->node(), view->RootCanvas());
}

} // namespace game::money
