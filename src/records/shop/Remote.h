/*
 * Declares the remote calls of the shop. Some requests return their result directly, StartTrade
 * returns it as a Task, and the void ones give the caller no result. The pushes deliver whole
 * shops, single items and purchase records, or tell that a shop or an item is gone.
 */
#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "records/remote/Method.h"
#include "records/shop/Purchases.h"
#include "records/shop/ShopData.h"

namespace game::shop {

struct IShopServer {
    static constexpr RemoteInterface info{"Game.Shop.NetInterfaces.IShopServer",
                                          "8941AE11-54D2-48A6-BDE2-45C15227DECF"};

    static constexpr Method<void(int shopId)> AskRefreshShop{info, 0, "AskRefreshShop"};
    // The reply holds a ShopItem besides the flag, unlike ConfirmPayItem, which takes the same
    // argument types but returns just a bool.
    static constexpr Method<Ref<ShopBuyResult>(Guid guid, int count)> BuyShopItem{info, 1, "BuyShopItem"};
    /// Answered by the push of the same name.
    static constexpr Method<void(int shopId)> GetShopList{info, 2, "GetShopList"};
    static constexpr Method<bool(int shopId)> SyncShopOpenTime{info, 3, "SyncShopOpenTime"};
    static constexpr Method<bool(Guid itemid, int count)> ConfirmPayItem{info, 4, "ConfirmPayItem"};
    // The only request here that returns a Task, so the caller has to wait for the TradeData with
    // its order Guid and success flag.
    static constexpr Method<Task<Ref<TradeData>>(Ref<TradeUpData> upData)> StartTrade{info, 5, "StartTrade"};
    /// The player has seen that the shop is no longer new.
    static constexpr Method<void(int shopId)> NotifyNewShopEnd{info, 6, "NotifyNewShopEnd"};
    // Takes the Guid of the item, not the order Guid that TradeData brought.
    static constexpr Method<bool(Guid itemid)> EndTrade{info, 7, "EndTrade"};

    using Methods = MethodList<AskRefreshShop, BuyShopItem, GetShopList, SyncShopOpenTime, ConfirmPayItem, StartTrade,
                               NotifyNewShopEnd, EndTrade>;
};

struct IShopClient {
    static constexpr RemoteInterface info{"Game.Shop.NetInterfaces.IShopClient",
                                          "DFE9A4AB-553C-4D88-BEFD-E221089EB7E1"};

    // Shares its name with the request but not its number: 0 here and 2 in IShopServer, where 0 is
    // AskRefreshShop. A number has meaning only within its interface.
    static constexpr Method<void(List<Ref<ShopData>> data)> GetShopList{info, 0, "GetShopList"};
    static constexpr Method<void(Ref<ShopItem> data)> UpdateShopItem{info, 1, "UpdateShopItem"};
    static constexpr Method<void(int shopId)> RemoveShop{info, 2, "RemoveShop"};
    static constexpr Method<void(List<Ref<ShopRecord>> data)> UpdateShopRecord{info, 3, "UpdateShopRecord"};
    // Passes the whole item, while RemoveShop passes just an id.
    static constexpr Method<void(Ref<ShopItem> item)> RemoveShopItem{info, 4, "RemoveShopItem"};

    using Methods = MethodList<GetShopList, UpdateShopItem, RemoveShop, UpdateShopRecord, RemoveShopItem>;
};

} // namespace game::shop
