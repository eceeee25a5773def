/*
 * Works out what shop goods cost and how many may still be bought, by joining an item's own state
 * with its template row. Each query looks the row up again through TemplateOf, gathers price,
 * discount and purchase counts into a GoodsState and leaves the arithmetic to PurchasesLeft or
 * UnitPrice. Refresh copies the row's fixed values onto the item. Real-money goods are the
 * exception: their price is kept on the item itself.
 */
#include "economy/shop/api/Goods.h"

#include "economy/shop/Tables.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "framework/log/MyLog.h"

namespace game::shop {
namespace {

GoodsState StateOf(const ShopItem& item, const shopItem_table_item& row) {
    GoodsState goods{.moneyId = row.money_id,
                     .price = row.price,
                     .discount = DiscountOf(item),
                     .buyCount = BuyCount(item),
                     .canBuyCount = item.dbItem ? item.dbItem->canBuyCount : 0};
    // Card-point goods also carry a step price. The quality of the hero behind the row's main item
    // selects the ladder, and the purchases made so far select the step; without a ladder row, the
    // field keeps its default.
    if (row.money_id == CardPointMoney)
        if (const Ref<shop_chip_table_item> ladder =
                shop_chip_table::Find(LadderOf(ShopPublicPlugin::GetHeroTemplateQuality(row.mainItem().id))))
            goods.ladder = PriceAt(ladder->Steps(), goods.buyCount);
    return goods;
}

} // namespace

void Refresh(ShopItem& item, const ShopData* shop) {
    item.bInvalid = true;
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item));
    if (!row) {
        MyLog::LogError("{0}:ShopClientLogic-SetGridData:shopItem_table-GetItemByID {1} is null", item.ToString(),
                        TemplateOf(item));
        item.bInvalid = false;
        return;
    }
    item.maxCanBuy = row->I_limit();
    item.refresh_id = row->refresh_id;
    item.money_id = row->money_id;
    item.rewards = row->rewards();
    item.mainItem = row->mainItem();
    // Goods hide after purchase only when neither the shop nor the item refreshes: ids -1 and -1
    // give true, 0 and -1 give false. Without a shop the earlier value stays.
    if (shop)
        item.bHideAfterBought = shop->refreshId < 0 && item.refresh_id < 0;
}

GoodsState StateOf(const ShopItem& item) {
    if (const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item)))
        return StateOf(item, *row);
    // Without a row, currency and price keep their defaults, but the discount and counts are still
    // filled from the item.
    return {.discount = DiscountOf(item),
            .buyCount = BuyCount(item),
            .canBuyCount = item.dbItem ? item.dbItem->canBuyCount : 0};
}

int CanBuyCount(const ShopItem& item) {
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item));
    if (!row) {
        MyLog::LogError("ShopItem MakeShopItem:template with id {0} is null", TemplateOf(item));
        return 0;
    }
    return PurchasesLeft(StateOf(item, *row));
}

// Goods without a dbItem ignore the count, and StateOf goes on reporting 0 for them.
void SetCanBuyCount(ShopItem& item, int count) {
    if (item.dbItem)
        item.dbItem->canBuyCount = count;
}

Decimal CostPrice(const ShopItem& item) {
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item));
    if (!row)
        return Decimal(0);
    // The row's price is not used for real money; the amount last stored by SetCostPrice is
    // returned.
    if (row->money_id == RMBMoney)
        return item.rmbCost;
    return Decimal(UnitPrice(StateOf(item, *row)));
}

void SetCostPrice(ShopItem& item, Decimal price) {
    // A price for goods in another currency is dropped, since CostPrice computes theirs from the
    // row.
    if (const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item)); row && row->money_id == RMBMoney)
        item.rmbCost = price;
}

} // namespace game::shop
