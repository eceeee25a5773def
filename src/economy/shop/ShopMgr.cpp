/*
 * Holds the player's shops and their goods, and announces changes to them through events. Adding a
 * shop prices its goods, counts the free ones and starts timers that run down the shop's refresh
 * time and the time left on single goods. Shop timers are kept here in dicShopTime, while the
 * timers of goods are handed to ShopClientLogic. Goods that are removed move to shopOutDate, where
 * a lookup by guid still finds them.
 */
#include "economy/shop/ShopMgr.h"

#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"

namespace game::shop {

void ShopMgr::ClearSingleton() {
    Singleton::ClearSingleton();
    Clear();
}

// Adds a shop or replaces the one with the same id. Replacing raises no remove event, just the add
// event at the end, when listeners can already find the new data.
void ShopMgr::AddShop(const Ref<ShopData>& shopData) {
    RefreshShopCost(*shopData);
    const int old = shopList.FindIndex([&](const Ref<ShopData>& shop) { return shop->shopId == shopData->shopId; });
    if (old >= 0) {
        // The timer is stored under the address of the old ShopData, so it has to be stopped while
        // that object is still at hand.
        RemoveShopRefreshEvent(shopList[old]);
        shopList.RemoveAt(old);
    }
    shopList.Add(shopData);
    AddShopRefreshEvent(shopData);
    shopAddEvent.Raise(shopData->shopId);
}

void ShopMgr::RemoveShop(int shopId) {
    // Runs before the search, so free marks go away even if the shop itself is not in the list.
    RemoveFreeShop(shopId);
    const int index = shopList.FindIndex([&](const Ref<ShopData>& shop) { return shop->shopId == shopId; });
    if (index < 0)
        return;
    const Ref<ShopData> shop = shopList[index];
    RemoveShopRefreshEvent(shop);
    shopList.RemoveAt(index);
    // Only now, so that a listener that looks for the shop no longer finds it.
    shopRemoveEvent.Raise(shopId);
}

Ref<ShopData> ShopMgr::GetShopData(int id) const {
    return shopList.Find([&](const Ref<ShopData>& shop) { return shop->shopId == id; });
}

Ref<ShopData> ShopMgr::GetShopData(Shop_Enum shopType) const {
    return shopList.Find([&](const Ref<ShopData>& shop) { return shop->shopType == shopType; });
}

// Searches the shops on hand by guid and returns the item with its shop. Both halves are null if
// nothing matches, so callers need to test just one.
std::pair<Ref<ShopData>, Ref<ShopItem>> ShopMgr::FindKept(Guid guid) const {
    for (const Ref<ShopData>& shop : shopList)
        for (const Ref<ShopItem>& item : shop->shopList)
            if (GuidOf(*item) == guid)
                return {shop, item};
    return {};
}

// Goods in a shop come first, then outdated ones. A caller that wants to sell the result must
// still check IsValid.
Ref<ShopItem> ShopMgr::GetShopItem(Guid guid) const {
    if (Ref<ShopItem> kept = FindKept(guid).second)
        return kept;
    return shopOutDate.Find([&](const Ref<ShopItem>& item) { return GuidOf(*item) == guid; });
}

// Compares the id of the main item, not the template id, and leaves outdated goods out.
Ref<ShopItem> ShopMgr::GetShopItem(Shop_Enum shopType, int id) const {
    for (const Ref<ShopData>& shop : shopList)
        if (shop->shopType == shopType)
            for (const Ref<ShopItem>& item : shop->shopList)
                if (item->mainItem.id == id)
                    return item;
    return nullptr;
}

// Copies the two counts into the object already held, so references to it stay good and its other
// fields keep their values. The free goods are counted again because a purchase can use up a free
// offer.
void ShopMgr::UpdateShopItem(const Ref<ShopItem>& shopItem) {
    const auto [shop, kept] = FindKept(GuidOf(*shopItem));
    if (!kept)
        return;
    SetCanBuyCount(*kept, CanBuyCount(*shopItem));
    SetBuyCount(*kept, BuyCount(*shopItem));
    CheckFreeItemCount(shop->shopId);
}

// FindKept returns its own Refs, so the item outlives its removal from the list and can be filed
// as outdated afterwards.
void ShopMgr::RemoveShopItem(const Ref<ShopItem>& item) {
    const auto [shop, kept] = FindKept(GuidOf(*item));
    if (!kept)
        return;
    if (const Ref<ShopClientLogic> logic = ShopClientLogic::singleton())
        logic->TryRemoveShopItemHandle(kept);
    shop->shopList.Remove(kept);
    AddOutDate(kept);
    CheckFreeItemCount(shop->shopId);
}

void ShopMgr::AddOutDate(const Ref<ShopItem>& item) {
    item->bInvalid = false;
    shopOutDate.Add(item);
}

// A negative id is stored without an event.
void ShopMgr::CurrentShopID(int value) {
    currentShop = value;
    if (value >= 0)
        shopChangeEvent.Raise(true);
}

// Raised even for the same value, with a flag that tells listeners whether the group changed.
// CurrentShopRoot, in contrast, ignores a repeated value.
void ShopMgr::CurrentShopGroup(int value) {
    const bool changed = value != currentShopGroup;
    currentShopGroup = value;
    shopGroupChangeEvent.Raise(changed);
}

void ShopMgr::CurrentShopRoot(int value) {
    if (value == currentShopRoot)
        return;
    currentShopRoot = value;
    RefreshShopRoot();
}

// The free marks are cleared and then built up again, so repeated calls do not add up. IsFree is
// asked last, once the price of real-money goods is settled.
void ShopMgr::RefreshShopCost(ShopData& shop) {
    RemoveFreeShop(shop.shopId);
    const Ref<ShopClientLogic> logic = ShopClientLogic::singleton();
    for (const Ref<ShopItem>& item : shop.shopList) {
        Refresh(*item, &shop);
        // This check also protects PriceForRealMoney, which needs the row to exist.
        if (!shopItem_table::Find(TemplateOf(*item))) {
            MyLog::LogError("shopItem_table_item {0} is null", TemplateOf(*item));
            continue;
        }
        if (item->money_id == RMBMoney && logic)
            logic->PriceForRealMoney(*item);
        if (IsFree(*item))
            AddFree(shop.shopId);
    }
}

void ShopMgr::RefreshCost() {
    // Loops over a copy of the list, so a change to shopList during the pricing cannot disturb the
    // iteration.
    for (const Ref<ShopData>& shop : List(shopList))
        RefreshShopCost(*shop);
}

// Recounts from zero: two free goods among five lead to two AddFree calls for the shop.
void ShopMgr::CheckFreeItemCount(int shopid) {
    RemoveFreeShop(shopid);
    if (const Ref<ShopData> shop = GetShopData(shopid))
        for (const Ref<ShopItem>& item : shop->shopList)
            if (IsFree(*item))
                AddFree(shopid);
}

// Despite its name this is a flag, not a sum: shops with 0, 3 and 2 free goods give 1.
int ShopMgr::GetAllFreeItems(const List<int>& shopIds) const {
    for (const int shopId : shopIds)
        if (GetFree(shopId) > 0)
            return 1;
    return 0;
}

// Stops the shop timers alone, as the handles of single goods are not in dicShopTime.
void ShopMgr::Clear() {
    for (const auto& [shop, handle] : dicShopTime)
        handle->Cancle();
    dicShopTime.Clear();
}

// Starts endless timers, one for a shop with a refreshId above 0 and one for each item with time
// left. The callbacks hold Refs, so the data lives at least as long as its timer;
// RemoveShopRefreshEvent is the counterpart.
void ShopMgr::AddShopRefreshEvent(const Ref<ShopData>& data) {
    const Ref<TimeMgr> time = TimeMgr::singleton();
    if (data->refreshId > 0)
        dicShopTime.Set(data.get(), time->AddEvent(1, TimeMgr::Endless,
                                                   Bind(this, [this, data](const Ref<IEventHandle>&, int count) {
                                                       UpdateShopRefresh(data, count);
                                                   })));
    const Ref<ShopClientLogic> logic = ShopClientLogic::singleton();
    for (const Ref<ShopItem>& item : data->shopList)
        if (item->leftTime >= 1) {
            const Ref<IEventHandle> handle = time->AddEvent(
                1, TimeMgr::Endless,
                Bind(this, [this, item](const Ref<IEventHandle>&, int count) { UpdateShopItemRefresh(item, count); }));
            // If ShopClientLogic does not take the handle, nobody could stop the endless timer
            // later, so it is cancelled right away.
            if (!logic || !logic->TryAddShopItemHandle(item, handle))
                handle->Cancle();
        }
}

void ShopMgr::RemoveShopRefreshEvent(const Ref<ShopData>& data) {
    if (const Ref<IEventHandle>* handle = dicShopTime.Find(data.get())) {
        (*handle)->Cancle();
        dicShopTime.Remove(data.get());
    }
    if (const Ref<ShopClientLogic> logic = ShopClientLogic::singleton())
        for (const Ref<ShopItem>& item : data->shopList)
            logic->TryRemoveShopItemHandle(item);
}

// Counts down by the ticks that have passed. From 3, with one tick a call, it goes to 2, 1 and 0,
// and at 0 the list is requested from the server.
void ShopMgr::UpdateShopRefresh(const Ref<ShopData>& data, int count) {
    data->refreshTimeLeft -= count;
    if (data->refreshTimeLeft < 1) {
        if (const Ref<ShopClientLogic> logic = ShopClientLogic::singleton())
            logic->GetShopListFromServer(data->shopId);
        // Ends the endless timer, which would otherwise repeat the request on the next tick. The
        // timers of the shop's goods stop with it.
        RemoveShopRefreshEvent(data);
    }
    if (data->shopId == CurrentShopID())
        shopTimeChangeEvent.Raise();
}

void ShopMgr::UpdateShopItemRefresh(const Ref<ShopItem>& shopitem, int count) {
    shopitem->leftTime -= count;
    const Ref<ShopClientLogic> logic = ShopClientLogic::singleton();
    if (!logic)
        return;
    // An item with 2 left and one tick a call is removed on the second call. Its handle goes
    // first, so the countdown does not continue, and the time display is refreshed on this last
    // tick too.
    if (shopitem->leftTime < 1) {
        logic->TryRemoveShopItemHandle(shopitem);
        logic->RemoveShopItem(shopitem);
    }
    logic->RefreshShopitemTime(shopitem);
}

} // namespace game::shop
