/*
 * Draws the discount page and carries its two actions, buying the selected day's pack and claiming
 * the final reward. OnStart draws the final reward once, then InitNormalMsg refreshes what does
 * not depend on the selected day, and InitShowPacMsg selects a day and passes its pack to
 * ShowPack. BuyPac acts on the NowID and NowItem that this selection left. Updates of the
 * discount's items and a granted claim refresh the page again from the logic's data.
 */
#include "economy/seven_day_discount/ui/SevenDataDiscountUI.h"

#include "economy/money/api/MoneyCostUI.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/seven_day_discount/SevenDateDiscountClientLogic.h"
#include "economy/seven_day_discount/Tables.h"
#include "economy/seven_day_discount/Values.h"
#include "economy/seven_day_discount/ui/SevenDateDiscountIconUI.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "records/seven_day_discount/Remote.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientStringByID.h"

#include <algorithm>
#include <cmath>

namespace game::seven_day_discount {
namespace {

constexpr int CanFetchText = 3378;
constexpr int FetchedText = 3379;
constexpr int FreeText = 3388;
constexpr int LastIndex = 6;

} // namespace

void SevenDataDiscountUI::Describe(Class<SevenDataDiscountUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&SevenDataDiscountUI::dayIndex>();
    c.Field<&SevenDataDiscountUI::rewardRoot>();
    c.Field<&SevenDataDiscountUI::NotBuyObj>();
    c.Field<&SevenDataDiscountUI::priceTxt>();
    c.Field<&SevenDataDiscountUI::discountPackImg>();
    c.Field<&SevenDataDiscountUI::leftTimeTxt>();
    c.Field<&SevenDataDiscountUI::iconUIs>();
    c.Field<&SevenDataDiscountUI::daySlider>();
    c.Field<&SevenDataDiscountUI::BuyButton>();
    c.Field<&SevenDataDiscountUI::SelectEffect>();
    c.Field<&SevenDataDiscountUI::moneyIcon>();
    c.Field<&SevenDataDiscountUI::FetchFinalRewardSign>();
    c.Field<&SevenDataDiscountUI::FinalRewardRoot>();
    c.Field<&SevenDataDiscountUI::FetchStateTxt>();
    c.Field<&SevenDataDiscountUI::FinalRewardEffect>();
    c.Field<&SevenDataDiscountUI::FetchFinalRewardClick>();
    c.Method<&SevenDataDiscountUI::InitShowPacMsg>();
    c.Method<&SevenDataDiscountUI::BuyPac>();
    c.Method<&SevenDataDiscountUI::FetchFifnalReward>();
}

void SevenDataDiscountUI::OnCreate() {
    ComplexChildWidget::OnCreate();
    for (const Ref<SevenDateDiscountIconUI>& icon : iconUIs)
        if (icon)
            icon->Init(false);
    GetPlayerLogic<shop::IShopClientLogic>()->RefreshShopItemEvent.Add<&SevenDataDiscountUI::OnShopBuy>(this);
}

void SevenDataDiscountUI::OnStart() {
    ComplexChildWidget::OnStart();
    const Ref<ISevenDateDiscountLogic> logic = GetPlayerLogic<ISevenDateDiscountLogic>();
    SetActive(FetchFinalRewardSign, logic->data()->IsAlreadyFetchFinaleward);
    if (FinalRewardRoot) {
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        if (const Ref<RewardSet> final = rewards->GetRewardSet(List<int>{Values::Get().FinalRewardID}))
            rewards->CreateRewardGrids(final, FinalRewardRoot, true);
    }
    InitNormalMsg();
    // Opens on the current day: day 3 gives index 2, and a day later than 7 is clamped to the last
    // index.
    InitShowPacMsg(static_cast<int>(std::floor(logic->GetCreatePlyDays())) - 1);
}

void SevenDataDiscountUI::InitNormalMsg() {
    const Ref<ISevenDateDiscountLogic> logic = GetPlayerLogic<ISevenDateDiscountLogic>();
    // CanFetchFinaleReward is false both for a claimed and for an unearned reward, so the claimed
    // case is told apart first.
    if (logic->data()->IsAlreadyFetchFinaleward) {
        SetActive(FinalRewardEffect, false);
        SetActive(FetchFinalRewardClick, false);
        SetActive(FetchStateTxt, true);
        SetText(FetchStateTxt, ClientText(FetchedText));
    } else if (logic->CanFetchFinaleReward()) {
        SetActive(FinalRewardEffect, true);
        SetActive(FetchFinalRewardClick, true);
        SetActive(FetchStateTxt, true);
        SetText(FetchStateTxt, ClientText(CanFetchText));
    } else {
        SetActive(FinalRewardEffect, false);
        SetActive(FetchFinalRewardClick, false);
        SetActive(FetchStateTxt, false);
    }
    const double days = logic->GetCreatePlyDays();
    const int wholeDays = static_cast<int>(std::floor(days));
    // Today is counted in: with a total of 15, day 1 shows 15 and day 15 shows 1.
    SetTxt(leftTimeTxt, std::to_string(Values::Get().Discount_Total_Days + 1 - wholeDays));
    // Seven days make six steps: day 1 gives 0, day 4 gives 0.5 and day 7 gives 1.
    if (daySlider)
        daySlider->SetValue(static_cast<float>(days - 1) / 6.0f);
    if (iconUIs.IsEmpty())
        return;
    ret = logic->DiscountShop();
    if (!ret)
        return;
    const bool permission = logic->data()->GM_buyPackPermission;
    for (int i = 0; i <= LastIndex && i < iconUIs.Count(); ++i) {
        const Ref<SevenDateDiscountIconUI>& icon = iconUIs[i];
        // Init must come before SetLimitBuy, which leaves an icon alone if Init marked it bought
        // out.
        if (icon && i < ret->shopList.Count() && ret->shopList[i])
            icon->Init(shop::CanBuyCount(*ret->shopList[i]) < 1);
        // Icon 2 stands for day 3 and stays limited while the day value is below 3, unless the
        // permission lifts the rule.
        if (icon && !permission && days < i + 1)
            icon->SetLimitBuy();
    }
}

void SevenDataDiscountUI::InitShowPacMsg(int id) {
    const Ref<ISevenDateDiscountLogic> logic = GetPlayerLogic<ISevenDateDiscountLogic>();
    id = std::clamp(id, 0, LastIndex);
    // The highlight moves onto the day, which the row of days lays out.
    if (id < iconUIs.Count() && iconUIs[id] && SelectEffect) {
        SelectEffect->SetParent(iconUIs[id]->node());
        SelectEffect->SetAnchoredPosition({0, 0});
    }
    NowID = id;
    SetTxt(dayIndex, Format("{0}", id + 1));
    // Same rule as in TryBuyPac, which applies it again on the click: at day value 3, index 2 is
    // open and index 3 still lies ahead.
    const bool ahead = !logic->data()->GM_buyPackPermission && id >= std::floor(logic->GetCreatePlyDays());
    if (BuyButton)
        UIEffectMgr::singleton()->ShowGray(BuyButton, ahead);
    ret = logic->DiscountShop();
    if (!ret)
        return;
    // A day without its pack offers nothing, rather than the pack of the day shown before.
    NowItem = nullptr;
    // NowItem stays null on this return and the next one, and TryBuyPac then sends nothing to the
    // server.
    if (id >= ret->shopList.Count()) {
        MyLog::Log("id:{0} >= items.Count:{1}", id, ret->shopList.Count());
        return;
    }
    NowItem = ret->shopList[id];
    if (!NowItem) {
        MyLog::Log("index:{0} is null,int shopItems", id);
        return;
    }
    // Table rows count days from 1, the page from 0.
    const Ref<Discount_ITEM> row = Discount_Table::Find(id + 1);
    if (!row) {
        MyLog::Log("Discout table not have item,id:{0}", id);
        return;
    }
    ShowPack(*NowItem, row->BigImageUrl);
}

void SevenDataDiscountUI::ShowPack(const shop::ShopItem& item, const std::string& picture) {
    const int left = shop::CanBuyCount(item);
    // An item without a limit reports -1 and so hides these nodes, in line with ProcessItemBuy,
    // which treats it as bought out.
    for (const Ref<Node>& shown : NotBuyObj)
        SetActive(shown, left > 0);
    // CostPrice is asked only of a valid item; otherwise the price is 0 and the label shows the
    // free text.
    const Decimal price = shop::IsValid(item) ? shop::CostPrice(item) : Decimal(0);
    if (moneyIcon)
        moneyIcon->SetMoney(money::Currency{item.money_id}, price, item.money_code.str());
    if (priceTxt)
        SetTxt(priceTxt, price > Decimal(0) ? price.ToString() : ClientText(FreeText));
    if (rewardRoot) {
        // Clears the cells of the day shown before, so a pack without rewards leaves the root
        // empty.
        DestroySubTrans(rewardRoot);
        if (item.rewards)
            GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(item.rewards, rewardRoot, true);
    }
    if (discountPackImg)
        UIResourceMgr::singleton()->LoadImg_Path(discountPackImg, picture, UIResourceMgr::singleton()->LANGUAGE_PATH());
}

void SevenDataDiscountUI::OnShopBuy(const Ref<shop::ShopItem>& item) {
    ret = GetPlayerLogic<ISevenDateDiscountLogic>()->DiscountShop();
    // Updates of items outside the discount shop are ignored.
    if (!ret || !item || !HoldsItem(*ret, *item))
        return;
    InitNormalMsg();
    // Redraws the day already selected, so the player's choice survives the update and NowItem is
    // taken anew from the shop.
    InitShowPacMsg(NowID);
}

void SevenDataDiscountUI::SetTxt(const Ref<Label>& text, const std::string& tx) {
    if (!text)
        return;
    if (const Ref<ClientStringByID> label = text->node()->Get<ClientStringByID>()) {
        // The component is switched off, but its string id still supplies the text around the
        // value.
        label->SetEnabled(false);
        SetText(text, ClientText(label->M_StringID(), tx));
        return;
    }
    SetText(text, tx);
}

void SevenDataDiscountUI::BuyPac() {
    // The result needs no handling, since a refusal has already shown its tip.
    GetPlayerLogic<ISevenDateDiscountLogic>()->TryBuyPac(NowID, NowItem);
}

void SevenDataDiscountUI::FetchFifnalReward() {
    const Ref<ISevenDateDiscountLogic> logic = GetPlayerLogic<ISevenDateDiscountLogic>();
    if (!logic->CanFetchFinaleReward())
        return;
    // The callback holds the page and the logic until the answer comes. A missing answer or a
    // refusal leaves the state untouched, so the claim can be repeated.
    Player::Me()
        ->SendR(ISevenDateDiscountServer::GetFinalReward)
        .SetCallback([self = Ref(this), logic](bool answered, bool granted) {
            if (answered && granted)
                self->OnFinalRewardFetched(*logic);
        });
}

void SevenDataDiscountUI::OnFinalRewardFetched(ISevenDateDiscountLogic& logic) {
    // Set before InitNormalMsg, which reads it to switch the page to the claimed state.
    logic.data()->IsAlreadyFetchFinaleward = true;
    // Clears the badge count here, because it is otherwise recomputed only on a shop update.
    logic.canFetchFinalReward = 0;
    SetActive(FetchFinalRewardSign, true);
    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
    if (const Ref<RewardSet> final = rewards->GetRewardSet(List<int>{Values::Get().FinalRewardID}))
        rewards->ShowRewardList(final, eRewardDisplayType::Common);
    InitNormalMsg();
}

} // namespace game::seven_day_discount
