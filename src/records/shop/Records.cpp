/*
 * Gives the shop records their field numbers and registers them with the model. ShopData holds a
 * list of ShopItem, and each of those wraps a ShopDBItem, so a shop that is sent carries the
 * stored state of its items nested inside. The purchase records either name an item by its Guid or
 * hold the item itself. The activity that opens a shop and its stored form are described as
 * subtypes of two different bases.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/shop/Enums.h"
#include "records/shop/Purchases.h"
#include "records/shop/ShopData.h"
#include "records/shop/TimeLimitShopActivity.h"

namespace game::shop {

void ShopDBItem::Describe(Class<ShopDBItem>& c) {
    c.Field<&ShopDBItem::guid>(1);
    c.Field<&ShopDBItem::canBuyCount>(2);
    c.Field<&ShopDBItem::templateid>(3);
    c.Field<&ShopDBItem::discount>(4);
    c.Field<&ShopDBItem::createTime>(5);
    c.Field<&ShopDBItem::isDynamic>(6);
    c.Field<&ShopDBItem::isInExchange>(7);
    c.Field<&ShopDBItem::isNew>(8);
    c.Field<&ShopDBItem::buyCount>(9);
}

void ShopDBData::Describe(Class<ShopDBData>& c) {
    c.Field<&ShopDBData::shopID>(1);
    c.Field<&ShopDBData::dbItems>(2);
    c.Field<&ShopDBData::refreshCount>(3);
    // A plain int64_t, whereas lastOpenTime is a DateTime, so the two times are described as
    // different types.
    c.Field<&ShopDBData::lastRefreshTime>(4);
    c.Field<&ShopDBData::lastOpenTime>(5);
    c.Field<&ShopDBData::shopType>(6);
    c.Field<&ShopDBData::dynamic>(7);
}

// Only these four members get numbers. The rest, such as rewards, maxCanBuy and rmbCost, are not
// transmitted and have to be filled in on the receiving side. The item's Guid and buyCount are
// reached through dbItem.
void ShopItem::Describe(Class<ShopItem>& c) {
    c.Field<&ShopItem::dbItem>(1);
    c.Field<&ShopItem::leftTime>(2);
    c.Field<&ShopItem::shopid>(3);
    c.Field<&ShopItem::bInTradeState>(4);
}

void ShopData::Describe(Class<ShopData>& c) {
    c.Field<&ShopData::shopId>(1);
    c.Field<&ShopData::shopType>(2);
    c.Field<&ShopData::shopList>(3);
    c.Field<&ShopData::refreshTimeLeft>(4);
    c.Field<&ShopData::refreshId>(5);
    c.Field<&ShopData::openedAfterRefresh>(6);
    c.Field<&ShopData::activityGuid>(7);
}

void ShopBuyResult::Describe(Class<ShopBuyResult>& c) {
    c.Field<&ShopBuyResult::result>(1);
    c.Field<&ShopBuyResult::buyItem>(2);
}

void ShopRecord::Describe(Class<ShopRecord>& c) {
    c.Field<&ShopRecord::guid>(1);
    c.Field<&ShopRecord::cost>(2);
    c.Field<&ShopRecord::reward>(3);
    c.Field<&ShopRecord::time>(4);
}

void ShopOrderInfo::Describe(Class<ShopOrderInfo>& c) {
    c.Field<&ShopOrderInfo::orderId>(1);
    c.Field<&ShopOrderInfo::shopItemGuid>(2);
    c.Field<&ShopOrderInfo::shopPlatID>(3);
    c.Field<&ShopOrderInfo::shopTemplateID>(4);
}

void TradeUpData::Describe(Class<TradeUpData>& c) {
    c.Field<&TradeUpData::itemGuid>(1);
    c.Field<&TradeUpData::currencyCode>(2);
    c.Field<&TradeUpData::shopPlatID>(3);
}

void TradeData::Describe(Class<TradeData>& c) {
    c.Field<&TradeData::order>(1);
    c.Field<&TradeData::success>(2);
}

void TimeLimitShopActivity::Describe(Class<TimeLimitShopActivity>& c) {
    c.Base<activity::BaseActivity>();
    // DBTimeLimitShop uses 103 as well, but beneath DBActivity; each number belongs to its own
    // base.
    c.Subtype<activity::BaseActivity>(103);
    c.Field<&TimeLimitShopActivity::shopGroupID>(1);
}

void TimeLimitShopActivity::Clone(const activity::BaseActivity& source) {
    BaseActivity::Clone(source);
    // A source of another kind yields null, so shopGroupID keeps its value: with 4 here and a
    // login activity as the source, it stays 4, though the base part has already been copied.
    if (const auto* shop = dynamic_cast<const TimeLimitShopActivity*>(&source))
        shopGroupID = shop->shopGroupID;
}

void DBTimeLimitShop::Describe(Class<DBTimeLimitShop>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(103);
    c.Field<&DBTimeLimitShop::shopGroupID>(1);
}

} // namespace game::shop

// Each type id is written out, so inserting a line does not shift the ids of the others.
void game::RegisterShopRecords(PublicSerializer& model) {
    using namespace shop;

    model.Add<TimeLimitShopActivity>(110);
    model.Add<DBTimeLimitShop>(171);
    model.Add<ShopData>(574);
    model.Add<ShopBuyResult>(575);
    model.Add<ShopItem>(576);
    model.Add<ShopDBData>(577);
    model.Add<ShopDBItem>(578);
    model.Add<ShopRecord>(579);
    model.Add<ShopOrderInfo>(580);
    model.Add<TradeUpData>(581);
    model.Add<TradeData>(582);

    // The enum has a type id of its own; ShopDBData and ShopData both use it for shopType.
    model.Add<Shop_Enum>(928);

    // A list is registered separately from its element type: ShopData is 574 and a list of shops
    // is 716. The lists at 929 and 930 are the types of shopList and dbItems.
    model.Add<List<Ref<ShopData>>>(716);
    model.Add<List<Ref<ShopRecord>>>(717);
    model.Add<List<Ref<ShopItem>>>(929);
    model.Add<List<Ref<ShopDBItem>>>(930);
}
