/*
 * Shows a top-up rebate as a page with one row per stage. The page takes the activity out of the
 * data it is given, builds the rows, and then listens for the rebates' refresh event. From then on
 * the event and the activity's own refresh update the rows' status without building them again.
 * Each row asks the pay shop logic for its progress and state, and its claim button only sends the
 * request.
 */
#include "economy/pay_shop/ui/PayRebatUI.h"

#include "economy/money/api/MoneyIconUI.h"
#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/pay_shop/Tables.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "shell/player/Player.h"

namespace game::pay_shop {

constexpr int ActivityDates = 300314;

void PayRebatUI::Describe(Class<PayRebatUI>& c) {
    c.Base<activity::ActivityComplexChildWidget>();
    c.Field<&PayRebatUI::itemRoot>();
    c.Field<&PayRebatUI::actOverTime>();
    c.Field<&PayRebatUI::actTime>();
}

// Data of another kind leaves mAct null, and the page then stays without rows. Refresh reads mAct,
// so it must follow the casts.
void PayRebatUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ActivityComplexChildWidget::CreateImpl(data);
    if (const Ref<activity::UIActivityData> activityData = As<activity::UIActivityData>(data))
        mAct = As<PayRebateActivity>(activityData->activity);
    Refresh();
    GetPlayerLogic<IPayShopClientLogic>()->OnPayShopRefreshEvent.Add<&PayRebatUI::RefreshStatus>(this);
}

// Adds rows to mItems and removes none, so a second call would show each stage twice; later
// changes go through RefreshStatus.
void PayRebatUI::Refresh() {
    if (!mAct)
        return;
    game::SetActive(actOverTime, !mAct->isForver);
    SetText(actTime, ClientText(ActivityDates, mAct->startTime.month(), mAct->startTime.day(), mAct->endTime.month(),
                                mAct->endTime.day()));
    for (const Ref<DBPayRebateItem>& stage : mAct->rebateList) {
        const Ref<PayRebatItem> row = AddWidget<PayRebatItem>(PayRebatItem::Path, itemRoot);
        row->SetData(mAct, stage);
        mItems.Add(row);
    }
}

void PayRebatUI::RefreshStatus() {
    if (!mAct)
        return;
    for (const Ref<PayRebatItem>& row : mItems)
        row->RefreshStatus();
}

void PayRebatUI::RefreshActivity() {
    ActivityComplexChildWidget::RefreshActivity();
    RefreshStatus();
}

void PayRebatItem::Describe(Class<PayRebatItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PayRebatItem::rewardRoot>();
    c.Field<&PayRebatItem::progress>();
    c.Field<&PayRebatItem::hasGetObj>();
    c.Field<&PayRebatItem::hasReachObj>();
    c.Field<&PayRebatItem::notReachObj>();
    c.Field<&PayRebatItem::overtimeObj>();
    c.Field<&PayRebatItem::money>();
    c.Field<&PayRebatItem::rechargeBtn>();
    c.Field<&PayRebatItem::getrewardBtn>();
    c.Field<&PayRebatItem::title>();
    c.Method<&PayRebatItem::OnClickRewardGet>();
    c.Method<&PayRebatItem::OnClickGotoRecharge>();
}

void PayRebatItem::SetData(const Ref<PayRebateActivity>& act, const Ref<DBPayRebateItem>& crItem) {
    // The rewards need only the stage, so they are drawn even when the activity is null.
    if (crItem)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(crItem->rewardList, rewardRoot, true);
    mAct = act;
    mcrItem = crItem;
    if (!act || !crItem)
        return;
    // A stage's orderid is also the id of its title row. Without that row the label keeps its
    // text.
    if (const Ref<PayRebat_s_ITEM> texts = PayRebat_s_table::Find(crItem->orderid))
        SetText(title, texts->title.str());
    RefreshStatus();
}

void PayRebatItem::RefreshStatus() {
    if (!mAct || !mcrItem)
        return;
    const Ref<IPayShopClientLogic> logic = GetPlayerLogic<IPayShopClientLogic>();
    // The progress is not capped: 1200 towards a stage of 1000 reads "1200/1000".
    SetText(progress, Format("{0}/{1}", logic->GetPayProcess(mAct->guid), mcrItem->num));
    // A claimed stage still counts as reached, so the claim has to be asked for separately.
    const bool reached = logic->CanGetPayRebateReward(mAct->guid, mcrItem->orderid);
    const bool claimed = logic->PayRebateIsGetReward(mAct->guid, mcrItem->orderid);
    const bool ended = mAct->state == activity::ActivityState::End;
    // A reached stage stays claimable after the end, as long as the activity is not closed.
    game::SetActive(hasReachObj, reached && !claimed);
    game::SetActive(hasGetObj, reached && claimed);
    // At 300 of 500, this mark shows while the activity runs and overtimeObj replaces it after the
    // end.
    game::SetActive(notReachObj, !reached && !ended);
    game::SetActive(overtimeObj, !reached && !claimed && ended);
    if (money)
        money->ResetIcon(money::Currency::SystemYB);
}

void PayRebatItem::OnClickRewardGet() {
    // No mark changes here; the row shows the claim at the next RefreshStatus that finds it
    // recorded.
    if (mAct && mcrItem)
        GetPlayerLogic<IPayShopClientLogic>()->GetPayRebatReward(mAct->guid, mcrItem->orderid);
}

void PayRebatItem::OnClickGotoRecharge() {
    GetPlayerLogic<shop::IShopClientLogic>()->OpenShop(shop::Shop_Enum::Diamond);
}

} // namespace game::pay_shop
