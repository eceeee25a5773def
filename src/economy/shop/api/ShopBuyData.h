#pragma once

// What a buy window sells, and how many. The shop's own purchases use CommonItemBuyData; other callers (the gold
// purchase, the pay shop, the privilege shop) fill ItemBuyData or ShopBuyData and set `buyType`.

#include "base/Decimal.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "economy/money/api/MoneyTemplates.h"
#include "records/reward/RewardSet.h"

namespace game::shop {

class IShopTemplate;

/// What a buy window sells.
GAME_ENUM(BuyTipEnum, Shop = 0, KeepSakeExChange = 1, RMB = 2, BuyGold = 3);

class ShopBuyData : public Object {
public:
    /// The price of the whole purchase.
    Decimal ItemCost() const { return itemCostPrice * Decimal(buyCount); }

    Ref<IShopTemplate> shopTemplate;
    BuyTipEnum buyType = BuyTipEnum::Shop;
    Ref<RewardSet> rewards = New<RewardSet>();
    Decimal itemCostPrice; // of one
    int maxCount = 0;      // the most that may be bought at once
    int buyCount = 0;
    int tipTextId = 0;
    int buyTextId = 0;
    bool hideCount = false;
    NullableString moneyCurrencyCode;
    int shopId = 0;
};

class ItemBuyData : public ShopBuyData {
public:
    money::Currency moneyType = {}; // of the price
};

/// A purchase of goods of one of the player's shops.
class CommonItemBuyData : public ItemBuyData {
public:
    Guid guid;
};

} // namespace game::shop
