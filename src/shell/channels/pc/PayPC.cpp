/*
 * Plays through a purchase without any payment: the products are made up, each purchase is
 * reported as a success, and the order goes to the server after a delay taken from the tables.
 */
#include "shell/channels/pc/PayPC.h"

#include "base/Format.h"
#include "framework/time/TimeMgr.h"
#include "resources/config/GameConfig.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"

namespace game {

Task<List<ThirdProduct>> PayPC::FetchProducts(List<std::string> productIds) {
    constexpr double FirstPrice = 21.11;
    List<ThirdProduct> products;
    // The count is taken before the product is added, so the prices run 21.11, 22.11, 23.11 and so
    // on.
    for (const std::string& id : productIds)
        products.Add({.productId = id,
                      .productTitle = "pc测试",
                      .priceAmount = Format("{0:F2}", FirstPrice + products.Count()),
                      .priceCurrencyCode = "PC"});
    co_return products;
}

void PayPC::BuyProduct(Guid orderId, const ShopItemData& item) {
    const Ref<PlayerInfo> player = Player::Me()->baseInfo();
    const Ref<OrderParamBaseInfo> order = New<OrderParamBaseInfo>();
    order->orderId = orderId;
    order->productId = item.payTableId;
    order->shopId = item.shopId;
    order->payMoney = item.payMoney;
    order->account = player->account;
    order->appid = player->app_id;
    order->platId = GameConfig::Current().channelID;
    order->plyid = player->guid;
    // SdkCallBack takes text, so the order is written as JSON here and read back there as an
    // OrderParamPCInfo.
    SdkCallBack(order->GetJsonSerializeStr());
}

Ref<OrderParamBaseInfo> PayPC::SdkCallBack(const std::string& param) {
    const Ref<OrderParamBaseInfo> order = OrderParamBaseInfo::CreateFormJson<platform::OrderParamPCInfo>(param);
    // Success is reported at once, before the order has been sent.
    InvokePayCallBack(true);
    // The event holds a reference to this object and to the order, so both last until the delay is
    // over.
    TimeMgr::singleton()->AddOnceEvent(TableMgr::globalValues().pcPayDefultDelayTime,
                                       [self = Ref(this), order] { self->SendOrder(order); });
    return order;
}

void PayPC::SendOrder(const Ref<OrderParamBaseInfo>& order) {
    // Without a handler nothing is sent.
    if (SendOrderToServer)
        SendOrderToServer(order);
}

} // namespace game
