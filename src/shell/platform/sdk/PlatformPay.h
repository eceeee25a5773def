#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "records/platform/OrderParam.h"
#include "shell/platform/sdk/PlatformSDK.h"

namespace game {

class OverlayHandle;
using platform::OrderParamBaseInfo;

/// What a channel is asked to buy.
struct ShopItemData {
    Guid shopId;
    int payTableId = 0;
    std::string thirdId; // the store's product id
    Decimal payMoney;
    std::string productName;
    std::string productDesc;
    std::string currencyType;
    int shopTempId = 0;
};

/// A product as the channel's store describes it.
struct ThirdProduct {
    static void Describe(Class<ThirdProduct>& c);

    std::string productId;
    std::string productTitle;
    std::string priceAmount;
    std::string priceCurrencyCode;
    std::string priceFormatted;
};

/// A channel's store.
class PlatformPay : public PlatformModel {
public:
    virtual void BuyProduct(Guid orderId, const ShopItemData& item) = 0;
    /// An order that the pay service has not settled yet.
    virtual void HandleErrorOrder(const Ref<OrderParamBaseInfo>& orderinfo) = 0;

    /// Whether the store has a product list at all.
    virtual bool IsFetchProducts() const { return false; }
    virtual Task<List<ThirdProduct>> FetchProducts(List<std::string> productsList) { return {}; }

    // Messages of the native side.
    /// The outcome of a purchase. Gives its order, if the channel reports one.
    virtual Ref<OrderParamBaseInfo> SdkCallBack(const std::string& param) = 0;
    virtual void FetchProductsCallBack(const std::string& param) {}

    void InvokePayCallBack(bool ret) { PayCallBack.Raise(ret); }

    /// Blocks the screen. A minute after each opening, whichever mask is held then is released.
    void OpenMaskUI();
    void CloseMaskUI() { CancleMask(); }

    /// Installed by the purchase flow, so it is empty until the first purchase.
    std::function<Task<>(Ref<OrderParamBaseInfo>)> SendOrderToServer;
    Event<bool /*paid*/> PayCallBack{this};

private:
    void CancleMask();

    Ref<OverlayHandle> maskhandel;
};

} // namespace game
