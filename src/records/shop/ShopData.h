#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/reward/Reward.h"
#include "records/reward/RewardSet.h"
#include "records/shop/Enums.h"

#include <cstdint>

namespace game::shop {

/// An item on a shelf as the server stores it.
class ShopDBItem : public Object {
public:
    static void Describe(Class<ShopDBItem>& c);

    Guid guid;
    int canBuyCount = 0;
    int templateid = 0;
    float discount = 0;
    DateTime createTime;
    bool isDynamic = false;
    bool isInExchange = false;
    bool isNew = false;
    int buyCount = 0;
};

/// A shop as the server stores it.
class ShopDBData : public Object {
public:
    static void Describe(Class<ShopDBData>& c);

    int shopID = 0;
    List<Ref<ShopDBItem>> dbItems;
    int refreshCount = 0;
    int64_t lastRefreshTime = 0;
    DateTime lastOpenTime;
    Shop_Enum shopType = Shop_Enum::None;
    bool dynamic = false;
};

/// An item on a shelf.
class ShopItem : public Object {
public:
    static void Describe(Class<ShopItem>& c);

    Ref<ShopDBItem> dbItem;
    int leftTime = 0;
    int shopid = 0;
    bool bInTradeState = false;

    // Not on the wire.
    int refreshid = 0;
    bool bLimitTime = false;
    bool bInvalid = true; // true while the item is valid, despite the name
    bool bRemoveWhenUnused = false;
    bool bHideAfterBought = false;
    int maxCanBuy = 0;
    Ref<RewardSet> rewards;
    Reward mainItem;
    NullableString money_code; // the currency of a price in real money
    int refresh_id = 0;
    Decimal rmbCost;
    int money_id = 0;
};

/// A shop with its shelf.
class ShopData : public Object {
public:
    static void Describe(Class<ShopData>& c);

    int shopId = 0;
    Shop_Enum shopType = Shop_Enum::None;
    List<Ref<ShopItem>> shopList;
    int64_t refreshTimeLeft = 0;
    int refreshId = 0;
    bool openedAfterRefresh = false;
    Guid activityGuid;
};

} // namespace game::shop
