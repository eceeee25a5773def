#pragma once

// The player's shops as the server last sent them, in arrival order, with the goods that ran out of time, the tabs
// that the shop window has selected and the free goods of each shop. It counts down each shop's refresh and asks for
// the shop again when it is due, and counts down timed goods and removes them when their time is up.
//
// The shop logic feeds it; the shop window reads it and listens to it. Main thread only.

#include "base/Dict.h"
#include "base/Event.h"
#include "framework/Singleton.h"
#include "records/shop/ShopData.h"

namespace game {
class IEventHandle;
}

namespace game::shop {

class ShopMgr final : public Singleton<ShopMgr> {
public:
    void ClearSingleton() override;

    // Shops

    /// Replaces a shop of the same id, which moves to the end.
    void AddShop(const Ref<ShopData>& shopData);
    void RemoveShop(int shopId);
    Ref<ShopData> GetShopData(int id) const;
    Ref<ShopData> GetShopData(Shop_Enum shopType) const;
    Ref<ShopData> CurrentShop() const { return GetShopData(currentShop); }
    const List<Ref<ShopData>>& shops() const { return shopList; }

    // Goods

    /// Also among the goods that ran out of time.
    Ref<ShopItem> GetShopItem(Guid guid) const;
    /// The first goods of a shop of that type whose main reward has that id.
    Ref<ShopItem> GetShopItem(Shop_Enum shopType, int id) const;
    /// Takes the two counts of goods that the server sent.
    void UpdateShopItem(const Ref<ShopItem>& shopItem);
    /// Moves goods out of their shop, where they stay findable but invalid.
    void RemoveShopItem(const Ref<ShopItem>& item);
    void AddOutDate(const Ref<ShopItem>& item);

    // What the shop window shows; -1 for nothing.

    int CurrentShopID() const { return currentShop; }
    void CurrentShopID(int value);
    int CurrentShopGroup() const { return currentShopGroup; }
    void CurrentShopGroup(int value);
    int CurrentShopRoot() const { return currentShopRoot; }
    void CurrentShopRoot(int value);
    void RefreshShopRoot() { shopRootChangeEvent.Raise(true); }

    // Prices and free goods

    void RefreshShopCost(ShopData& shop);
    /// After the store's products have arrived.
    void RefreshCost();
    void CheckFreeItemCount(int shopid);
    int GetFree(int shopId) const { return freeDic.Get(shopId); }
    /// The red-dot check of one shop, and of the shops of one root.
    int GetFreeItems(int shopId) const { return GetFree(shopId); }
    int GetAllFreeItems(const List<int>& shopIds) const;

    /// Stops every shop's countdown.
    void Clear();

    Event<bool> shopChangeEvent;
    Event<bool /*bGroupChange*/> shopGroupChangeEvent;
    /// The current shop's refresh countdown moved.
    Event<> shopTimeChangeEvent;
    Event<int> shopAddEvent;
    /// After the shop has gone.
    Event<int> shopRemoveEvent;
    Event<bool> shopRootChangeEvent;

private:
    void AddFree(int shopId) { freeDic.GetOrAdd(shopId) += 1; }
    void RemoveFreeShop(int shopId) { freeDic.Remove(shopId); }
    void AddShopRefreshEvent(const Ref<ShopData>& data);
    void RemoveShopRefreshEvent(const Ref<ShopData>& data);
    void UpdateShopRefresh(const Ref<ShopData>& data, int count);
    void UpdateShopItemRefresh(const Ref<ShopItem>& shopitem, int count);
    /// The kept goods of that GUID, with their shop.
    std::pair<Ref<ShopData>, Ref<ShopItem>> FindKept(Guid guid) const;

    List<Ref<ShopData>> shopList;
    List<Ref<ShopItem>> shopOutDate;
    Dict<ShopData*, Ref<IEventHandle>> dicShopTime;
    int currentShop = -1;
    int currentShopGroup = -1;
    int currentShopRoot = -1;
    Dict<int, int> freeDic;
};

} // namespace game::shop
