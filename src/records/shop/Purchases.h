#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/reward/RewardSet.h"
#include "records/shop/ShopData.h"

namespace game::shop {

/// The reply to buying an item.
class ShopBuyResult : public Object {
public:
    static void Describe(Class<ShopBuyResult>& c);

    bool result = false;
    Ref<ShopItem> buyItem;
};

/// A purchase that the player made.
class ShopRecord : public Object {
public:
    static void Describe(Class<ShopRecord>& c);

    Guid guid;
    int cost = 0;
    Ref<RewardSet> reward;
    DateTime time;
};

/// An order for an item.
class ShopOrderInfo : public Object {
public:
    static void Describe(Class<ShopOrderInfo>& c);

    Guid orderId;
    Guid shopItemGuid;
    int shopPlatID = 0;
    int shopTemplateID = 0;
};

/// The request to start a purchase for real money.
class TradeUpData : public Object {
public:
    static void Describe(Class<TradeUpData>& c);

    Guid itemGuid;
    NullableString currencyCode;
    int shopPlatID = 0;
};

/// The reply to starting a purchase for real money.
class TradeData : public Object {
public:
    static void Describe(Class<TradeData>& c);

    Guid order;
    bool success = false;
};

} // namespace game::shop
