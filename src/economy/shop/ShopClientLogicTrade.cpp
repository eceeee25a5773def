/*
 * Deals with goods sold for real money, from their price to the end of the payment.
 * GetPlatformShopItems fills thirdProduct from the platform's store, and PriceForRealMoney reads
 * that list to price the goods. A purchase runs from StartTrade, which gets an order from the
 * server, to ProcessRMBBuy, which passes the order to the pay logic. PayCallBack closes a failed
 * trade by means of curTrade, which StartTrade has set.
 */
#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/ShopPublicPlugin.h"
#include "records/shop/Remote.h"
#include "resources/config/GameConfig.h"
#include "shell/payment/IPayClientLogic.h"
#include "shell/platform/PlatformClientPlugin.h"
#include "shell/platform/PlatformMgrClient.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::shop {
namespace {

constexpr int TradeItemMissing = 7304;
/// The simulated store reports every product in this code, without a real price.
constexpr const char* PcCurrency = "PC";

// Null means that prices do not come from a store: there is no SDK, no pay model, or the model
// does not fetch products. PriceForRealMoney then uses the table price.
Ref<PlatformPay> FetchingPayModel() {
    const Ref<PlatformSDK> sdk = FindSdk();
    const Ref<PlatformPay> pay = sdk ? sdk->PayModel() : nullptr;
    return pay && pay->IsFetchProducts() ? pay : nullptr;
}

} // namespace

int ShopClientLogic::CurPlat() {
    return PlatformClientPlugin::GetPlatShopResID(GameConfig::Current().channelID);
}

Task<> ShopClientLogic::GetPlatformShopItems() {
    // Cleared before the wait, so old store prices are not used while the fetch is running. Goods
    // priced in the meantime find no product and get -1.
    thirdProduct.Clear();
    const Ref<PlatformPay> pay = FetchingPayModel();
    if (!pay)
        co_return;
    List<ThirdProduct> products = co_await pay->FetchProducts(shopPlatform_table::GetShopItemForPlatform(CurPlat()));
    // The list must be stored before RefreshCost, which leads back to PriceForRealMoney and its
    // search in thirdProduct.
    thirdProduct = std::move(products);
    if (const Ref<ShopMgr> mgr = ShopMgr::singleton())
        mgr->RefreshCost();
}

// Finds the store product for a shop template on the current platform. The output is reset first,
// so a false result leaves an empty info and no data from an earlier call.
bool ShopClientLogic::TyrGetShopitemThirdInfo(int templateId, ThirdProduct& info) const {
    info = {};
    const int plat = CurPlat();
    const Ref<shopPlatform_table_item> row = shopPlatform_table::GetShopPlatformIdentifier(templateId, plat);
    if (!row)
        return false;
    const std::optional<std::string> id = row->GetIdentifierByPlatid(plat);
    // The identifier is optional. If the row has none for this platform, the comparison is false
    // for every product and the search fails.
    const int index = thirdProduct.FindIndex([&](const ThirdProduct& product) { return product.productId == id; });
    if (index < 0)
        return false;
    info = thirdProduct[index];
    return true;
}

// The item must have a row in shopItem_table, as the row is dereferenced here without a check.
// ShopMgr::RefreshShopCost skips goods without one before it calls this.
void ShopClientLogic::PriceForRealMoney(ShopItem& item) const {
    if (!FetchingPayModel()) {
        SetCostPrice(item, Decimal(shopItem_table::Find(TemplateOf(item))->price));
        item.money_code = "RMB";
        return;
    }
    ThirdProduct product;
    if (!TyrGetShopitemThirdInfo(TemplateOf(item), product)) {
        // A price of -1 stands for goods that the store does not list. money_code is left as it
        // was.
        item.bInvalid = false;
        SetCostPrice(item, Decimal(-1));
        return;
    }
    // The simulated store gives no usable amount, so the table price is used, while money_code
    // still becomes "PC".
    if (product.priceCurrencyCode == PcCurrency) {
        SetCostPrice(item, Decimal(shopItem_table::Find(TemplateOf(item))->I_price()));
    } else {
        Decimal amount;
        if (!Decimal::TryParse(product.priceAmount, amount)) {
            // A price that cannot be read is no price: the goods are not offered.
            LogError("{0} store price \"{1}\" of product {2} does not parse", ToString(), product.priceAmount,
                     product.productId);
            item.bInvalid = false;
            SetCostPrice(item, Decimal(-1));
            return;
        }
        SetCostPrice(item, amount);
    }
    item.money_code = product.priceCurrencyCode;
}

// Smart pointers and guid are taken by value because they are needed again after the wait for the
// server. ProcessRMBBuy then borrows them for the length of its call.
Task<> ShopClientLogic::StartTrade(Guid targetGuid, Ref<CommonItemBuyData> buyData, Ref<IShopTemplate> shopTemplate,
                                   Ref<IShopPlatform> templatePlatform) {
    const Ref<pay::IPayClientLogic> pay = payLogic.Lock();
    if (!pay || !pay->IsOpenPay())
        co_return;
    if (targetGuid == Guid()) {
        ShowTip(TradeItemMissing);
        LogError("{0} StartTrade item guid is Empty", ToString());
        co_return;
    }
    const Ref<ShopItem> item = ShopMgr::singleton()->GetShopItem(targetGuid);
    if (!item) {
        ShowTip(TradeItemMissing);
        LogError("{0} StartTrade item {1} is null", ToString(), targetGuid);
        co_return;
    }
    // Remembered before the request goes out, because PayCallBack receives just a success flag and
    // must know which trade to end. There is room for one trade, so the next start replaces it.
    curTrade = targetGuid;
    const Ref<TradeUpData> upData = New<TradeUpData>();
    upData->itemGuid = targetGuid;
    upData->currencyCode = item->money_code;
    upData->shopPlatID = CurPlat();
    const Ref<TradeData> answer = co_await SendAsync(IShopServer::StartTrade, upData);
    // The order id comes from the server. Without a successful answer the pay logic is not called.
    if (answer && answer->success)
        ProcessRMBBuy(*buyData, *shopTemplate, templatePlatform.get(), answer->order);
}

// Fills the record for the pay logic. Mind the ids: shopId takes the guid of the goods, payTableId
// the id of the main item, and shopTempId the template id. thirdId stays empty without a platform
// row or identifier.
void ShopClientLogic::ProcessRMBBuy(const CommonItemBuyData& buyData, const IShopTemplate& shopTemplate,
                                    const IShopPlatform* templatePlatform, Guid orderGuid) {
    ShopItemData item;
    item.payMoney = buyData.itemCostPrice;
    item.payTableId = shopTemplate.mainItem().id;
    if (const Ref<IShopSTemplate> texts = ShopPublicPlugin::GetShopSTemplate(shopTemplate.I_templateId())) {
        item.productName = texts->I_name();
        item.productDesc = texts->I_desc();
    }
    item.shopId = buyData.guid;
    if (templatePlatform)
        item.thirdId = templatePlatform->GetIdentifierByPlatid(CurPlat()).value_or("");
    item.currencyType = buyData.moneyCurrencyCode.str();
    item.shopTempId = shopTemplate.I_templateId();
    if (const Ref<pay::IPayClientLogic> pay = payLogic.Lock())
        pay->ClickShopItem(item, orderGuid);
}

void ShopClientLogic::PayCallBack(bool bSuc) {
    // A payment that went through needs nothing here: the server delivers the goods and pushes them.
    if (!bSuc)
        EndTrade(curTrade);
}

void ShopClientLogic::EndTrade(Guid targetGuid) {
    if (targetGuid == Guid())
        return LogError("{0} EndTrade item guid is Empty", ToString());
    // The lookup covers outdated goods as well, so a trade can still be ended if its item ran out
    // while the player was paying.
    if (ShopMgr::singleton()->GetShopItem(targetGuid))
        SendR(IShopServer::EndTrade, targetGuid);
    else
        LogError("{0} EndTrade item {1} is null", ToString(), targetGuid);
}

} // namespace game::shop
