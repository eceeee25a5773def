#include "economy/shop/api/Goods.h"

#include "economy/shop/Tables.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "framework/log/MyLog.h"

#include <cmath>

namespace game::shop {
namespace {

/// The ladder that prices card-point goods: the one of the hero's quality less 2.
Ref<shop_chip_table_item> LadderOf(const shopItem_table_item& row) {
    return shop_chip_table::Find(ShopPublicPlugin::GetHeroTemplateQuality(row.mainItem().id) - 2);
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
    if (shop)
        item.bHideAfterBought = shop->refreshId < 0 && item.refresh_id < 0;
}

int CanBuyCount(const ShopItem& item) {
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item));
    if (!row) {
        MyLog::LogError("ShopItem MakeShopItem:template with id {0} is null", TemplateOf(item));
        return 0;
    }
    if (row->money_id == CardPointMoney)
        if (const Ref<shop_chip_table_item> ladder = LadderOf(*row))
            if (const Ref<ShopChip> chip = ladder->GetShopChip(BuyCount(item)))
                return chip->chipCount;
    return item.dbItem ? item.dbItem->canBuyCount : 0;
}

void SetCanBuyCount(ShopItem& item, int count) {
    if (item.dbItem)
        item.dbItem->canBuyCount = count;
}

Decimal CostPrice(const ShopItem& item) {
    const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item));
    if (!row)
        return Decimal(0);
    if (row->money_id == RMBMoney)
        return item.rmbCost;
    int price = row->price;
    if (row->money_id == CardPointMoney)
        if (const Ref<shop_chip_table_item> ladder = LadderOf(*row))
            if (const Ref<ShopChip> chip = ladder->GetShopChip(BuyCount(item)))
                price = chip->chipCost;
    // In single precision, as the server computes it. A share that truncates to nothing keeps the full price.
    const float share = DiscountOf(item) * static_cast<float>(price) / 100.0f;
    const int discounted = static_cast<int>(std::trunc(share));
    return Decimal(discounted > 0 ? discounted : price);
}

void SetCostPrice(ShopItem& item, Decimal price) {
    if (const Ref<shopItem_table_item> row = shopItem_table::Find(TemplateOf(item)); row && row->money_id == RMBMoney)
        item.rmbCost = price;
}

} // namespace game::shop
