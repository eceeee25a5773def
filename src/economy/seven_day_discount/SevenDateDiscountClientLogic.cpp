/*
 * Decides whether the discount page is on offer, whether a day's pack may be bought and whether
 * the final reward can be claimed. Load registers the page and listens to the shop, OnStart
 * publishes the badge count, and updates of the discount's items recompute it. A purchase runs
 * from TryBuyPac through the server's confirmation to ProcessItemBuy, which hands it to the shop.
 * Bought packs are counted from the shop's items, not kept here.
 */
#include "economy/seven_day_discount/SevenDateDiscountClientLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/seven_day_discount/Values.h"
#include "economy/seven_day_discount/api/ISevenDateDiscountLogic.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "framework/log/MyLog.h"
#include "records/seven_day_discount/Remote.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"

#include <cmath>

namespace game::seven_day_discount {
namespace {

constexpr int DayAheadTip = 3511;

} // namespace

bool HoldsItem(const shop::ShopData& shop, const shop::ShopItem& item) {
    const Guid guid = shop::GuidOf(item);
    // Compares GUIDs, so a different object for the same item still matches; empty slots are
    // skipped.
    return shop.shopList.Exists(
        [&](const Ref<shop::ShopItem>& goods) { return goods && shop::GuidOf(*goods) == guid; });
}

double SevenDateDiscountClientLogic::GetCreatePlyDays() const {
    return ply()->CreateDayNumber();
}

void SevenDateDiscountClientLogic::Load() {
    // With a total of 15, day 15 still registers the page and day 16 does not, which leaves
    // _isActivityOver true.
    if (GetCreatePlyDays() <= Values::Get().Discount_Total_Days) {
        const Ref<ComplexChild> page = New<ComplexChild>(SevenDateDiscountPagePath);
        page->redPointType = RedPointEnum::PointType::SevenDateDiscount;
        GetPlayerLogic<activity::IActivityClientLogic>()->RegisterActivity(activity::ActivityEnum::SevenDateDiscount,
                                                                           page);
        _isActivityOver = false;
    }
    // Subscribed even when the page is not registered, so the badge count keeps following
    // purchases.
    GetPlayerLogic<shop::IShopClientLogic>()->RefreshShopItemEvent.Add<&SevenDateDiscountClientLogic::OnShopBuy>(this);
}

void SevenDateDiscountClientLogic::OnStart() {
    canFetchFinalReward = CanFetchFinaleReward() ? 1 : 0;
    // The reader returns the field's current value, so later changes need no second registration.
    RedPointManager::RegisterRedData(RedPointEnum::PointType::SevenDateDiscount_FinalReward, this,
                                     [this] { return canFetchFinalReward; });
}

void SevenDateDiscountClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&SevenDateDiscountClientLogic::OpenBuyPacPermission>(ISevenDateDiscountClient::OpenBuyPacPermission);
}

Ref<shop::ShopData> SevenDateDiscountClientLogic::DiscountShop() const {
    return GetPlayerLogic<shop::IShopClientLogic>()->GetShop(Values::Get().DiscountShopID);
}

bool SevenDateDiscountClientLogic::CanFetchFinaleReward() const {
    if (publicData->IsAlreadyFetchFinaleward)
        return false;
    const Ref<shop::ShopData> shop = DiscountShop();
    if (!shop) {
        Log("CanFetchFinaleReward IShopDataPicture is null,shopID:{0}", Values::Get().DiscountShopID);
        return false;
    }
    // Counts different items, not units: with 5 needed, one pack bought five times still counts as
    // 1.
    int bought = 0;
    for (const Ref<shop::ShopItem>& item : shop->shopList)
        if (item && shop::BuyCount(*item) > 0)
            ++bought;
    return bought >= Values::Get().FinalRewardNeedBuyPackCount;
}

void SevenDateDiscountClientLogic::OnShopBuy(const Ref<shop::ShopItem>& item) {
    const Ref<shop::ShopData> shop = DiscountShop();
    if (shop && item && HoldsItem(*shop, *item))
        canFetchFinalReward = CanFetchFinaleReward() ? 1 : 0;
}

bool SevenDateDiscountClientLogic::TryBuyPac(int NowID, Ref<shop::ShopItem> NowItem) {
    // NowID starts at 0: index 2 is day 3, so a day value of 2.9 floors to 2 and is refused.
    if (!publicData->GM_buyPackPermission && std::floor(GetCreatePlyDays()) < NowID + 1) {
        ShowTip(DayAheadTip);
        return false;
    }
    if (!NowItem) {
        MyLog::Log("{0} TryBuyPac {1} has not shopItemPicture", ToString(), NowID);
        // True here means only that the day is open; nothing has been sent.
        return true;
    }
    // The item is captured with the request, so selecting another day before the reply does not
    // change what is bought.
    SendR(ISevenDateDiscountServer::ConfirmItemDate, NowID)
        .SetCallback([self = Ref(this), NowID, NowItem = std::move(NowItem)](bool answered, bool confirmed) {
            if (!answered)
                return;
            if (confirmed)
                self->ProcessItemBuy(NowItem);
            else
                MyLog::Log("{0} TryBuyPac {1} ConfirmItemDate false", self->ToString(), NowID);
        });
    return true;
}

void SevenDateDiscountClientLogic::ProcessItemBuy(const Ref<shop::ShopItem>& NowItem) {
    // -1, no limit, counts as bought out here too.
    if (shop::CanBuyCount(*NowItem) < 1) {
        MyLog::Log("不可购买");
        return;
    }
    GetPlayerLogic<shop::IShopClientLogic>()->BuyShopItem(NowItem, 1);
}

void SevenDateDiscountClientLogic::OpenBuyPacPermission() {
    publicData->GM_buyPackPermission = true;
}

} // namespace game::seven_day_discount
