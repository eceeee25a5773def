#pragma once

// What a goods item's "shop_item" row makes of the ShopItem record: its price after the discount or by the price
// ladder, the purchases left (both by the rules of ShopRules.h), whether it may be shown. The screens and other
// features read goods through these.
//
// `bInvalid` is true while the item is valid, despite its name; use IsValid.

#include "base/Decimal.h"
#include "economy/shop/api/ShopRules.h"
#include "records/shop/ShopData.h"

namespace game::shop {

/// Fills the fields that the row decides. With `shop`, goods of a shop that never refreshes, whose row does not
/// refresh either, are hidden once they are sold out.
void Refresh(ShopItem& item, const ShopData* shop);
/// The goods as the rules see them; without a row, their stored state alone.
GoodsState StateOf(const ShopItem& item);
/// -1 for no limit; 0, with an error line, without a row.
int CanBuyCount(const ShopItem& item);
void SetCanBuyCount(ShopItem& item, int count);
/// Of one unit. Asked of valid goods only.
Decimal CostPrice(const ShopItem& item);
/// Kept only for goods sold for real money.
void SetCostPrice(ShopItem& item, Decimal price);

inline bool IsValid(const ShopItem& item) {
    return item.bInvalid;
}
inline Guid GuidOf(const ShopItem& item) {
    return item.dbItem ? item.dbItem->guid : Guid();
}
inline int TemplateOf(const ShopItem& item) {
    return item.dbItem ? item.dbItem->templateid : 0;
}
inline float DiscountOf(const ShopItem& item) {
    return item.dbItem ? item.dbItem->discount : 0;
}
inline int BuyCount(const ShopItem& item) {
    return item.dbItem ? item.dbItem->buyCount : 0;
}
inline void SetBuyCount(ShopItem& item, int count) {
    if (item.dbItem)
        item.dbItem->buyCount = count;
}
inline bool IsNew(const ShopItem& item) {
    return item.dbItem && item.dbItem->isNew;
}
inline bool WillBeHide(const ShopItem& item) {
    return item.bHideAfterBought && CanBuyCount(item) == 0;
}
/// Some goods of the shop are not seen yet.
inline bool HasNewItem(const ShopData& shop) {
    return shop.shopList.Exists([](const Ref<ShopItem>& item) { return IsNew(*item); });
}
/// Valid, free, and not sold out.
inline bool IsFree(const ShopItem& item) {
    return IsValid(item) && CostPrice(item) == Decimal(0) && CanBuyCount(item) != 0;
}

} // namespace game::shop
