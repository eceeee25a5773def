#pragma once

#include "shell/platform/sdk/PlatformPay.h"

namespace game {

/// A simulated store. Every purchase is paid at once, and its order reaches the pay service after a delay, during
/// which only a timer holds it.
class PayPC final : public PlatformPay {
public:
    bool IsFetchProducts() const override { return true; }
    Task<List<ThirdProduct>> FetchProducts(List<std::string> productIds) override;

    void BuyProduct(Guid orderId, const ShopItemData& item) override;
    Ref<OrderParamBaseInfo> SdkCallBack(const std::string& param) override;
    void HandleErrorOrder(const Ref<OrderParamBaseInfo>& order) override { SendOrder(order); }

private:
    void SendOrder(const Ref<OrderParamBaseInfo>& order);
};

} // namespace game
