/*
 * Builds the fund's page when it starts and keeps it in step with the shop. OnStart subscribes to
 * the shop's refresh event, makes the rows, then fills in price, days left and buy button around
 * the one shop item held in pic. BuyPac only places the order; the page changes when the event
 * arrives for that item. On the sale's last day a timer drives the countdown until DestroyImp
 * cancels it.
 */
#include "economy/growth_fund/ui/GrowFundUI.h"

#include "economy/growth_fund/Tables.h"
#include "economy/growth_fund/api/IGrowFundLogic.h"
#include "economy/growth_fund/ui/GrowFundRewardItemUI.h"
#include "economy/money/api/MoneyCostUI.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"

namespace game::growth_fund {
void GrowFundUI::Describe(Class<GrowFundUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&GrowFundUI::ItemRoot>();
    c.Field<&GrowFundUI::priceTxt>();
    c.Field<&GrowFundUI::buyButton>();
    c.Field<&GrowFundUI::LeftDayObj>();
    c.Field<&GrowFundUI::leftDays>();
    c.Field<&GrowFundUI::timeLimitObj>();
    c.Field<&GrowFundUI::demondCount>();
    c.Field<&GrowFundUI::moneyCostUI>();
    c.Method<&GrowFundUI::BuyPac>();
}

void GrowFundUI::OnStart() {
    ComplexChildWidget::OnStart();
    const Ref<IGrowFundLogic> logic = GetPlayerLogic<IGrowFundLogic>();
    GetPlayerLogic<shop::IShopClientLogic>()->RefreshShopItemEvent.Add<&GrowFundUI::OnShopBuy>(this);
    ShowItems();
    pic = logic->GetShopItemPic();
    if (pic && shop::IsValid(*pic)) {
        const Decimal price = shop::CostPrice(*pic);
        for (const Ref<Label>& text : priceTxt)
            SetText(text, price.ToString());
        if (moneyCostUI)
            moneyCostUI->SetMoney(money::Currency{pic->money_id}, price, pic->money_code.str());
    }
    if (leftDays) {
        const int left = logic->LeftDays();
        // With 3 days left the number 3 is shown. At 0 LeftDayObj goes off and leftDays is left to
        // the countdown; at -1 LeftDayObj just goes off.
        SetActive(LeftDayObj, left > 0);
        if (left > 0) {
            SetText(leftDays, left);
        } else if (left == 0) {
            // The last day counts down to its end.
            RefreshDaoJiShi();
            // An earlier timer is cancelled before its handle is overwritten; after that it could
            // no longer be stopped from here.
            if (timeHandle)
                timeHandle->Cancle();
            timeHandle = TimeMgr::singleton()->AddEvent(1, Bind<&GrowFundUI::RefreshDaoJiShi>(this));
        }
    }
    if (pic && IsBought(*pic)) {
        SetActive(buyButton, false);
        SetActive(timeLimitObj, false);
    }
    if (demondCount && pic && pic->rewards && pic->rewards->Count() > 0)
        SetText(demondCount, (*pic->rewards)[0].count);
}

void GrowFundUI::DestroyImp() {
    ComplexChildWidget::DestroyImp();
    // The handle is emptied before the cancel, so a second call finds nothing to cancel.
    if (timeHandle)
        std::exchange(timeHandle, nullptr)->Cancle();
}

void GrowFundUI::ShowItems() {
    if (!ItemRoot)
        return;
    DestroySubTrans(ItemRoot);
    const Ref<fund_Table> ladder = fund_Table::singleton();
    if (!ladder)
        return;
    for (const Ref<fund_ITEM>& row : ladder->items()) {
        const Ref<Node> made = AddGameInstance(RowPath, ItemRoot);
        // One row that cannot be made ends the ladder; the rows before it stay.
        if (!made) {
            MyLog::Log("UI / GrowFund / GrowFundRewardItemUI is null");
            return;
        }
        const Ref<GrowFundRewardItemUI> item = made->Get<GrowFundRewardItemUI>();
        if (!item) {
            MyLog::Log("UI / GrowFund / GrowFundRewardItemUI not have compmonet:GrowFundRewardItemUI");
            return;
        }
        item->Init(row->id);
    }
}

void GrowFundUI::RefreshDaoJiShi() {
    // It also runs from a timer, which a relogin may fire once the player has gone.
    if (const auto logic = FindPlayerLogic<IGrowFundLogic>())
        SetText(leftDays, TransTimeUtils::TransTimeSecondIntToString(logic->leftSecond()));
}

void GrowFundUI::BuyPac() {
    // Without a package, or with none left to buy, the tap does nothing.
    if (!pic || shop::CanBuyCount(*pic) < 1)
        return;
    GetPlayerLogic<shop::IShopClientLogic>()->BuyShopItem(pic, 1);
}

void GrowFundUI::OnShopBuy(const Ref<shop::ShopItem>& item) {
    // Compared by guid, so another object for the same package still matches, and other goods are
    // passed over.
    if (!pic || !item || shop::GuidOf(*item) != shop::GuidOf(*pic))
        return;
    // The rows are made anew so that each reads the purchase and drops its grey where the level
    // allows.
    ShowItems();
    SetActive(buyButton, false);
    SetActive(timeLimitObj, false);
}

} // namespace game::growth_fund
