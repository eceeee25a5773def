#pragma once

#include "base/Value.h"
#include "shell/platform/sdk/PlatformPay.h"

namespace game {

class NativeObject;

/// The store tells the client only whether a purchase went through. The order reaches the servers through the callback
/// address that is handed over with it.
class SorvelPay final : public PlatformPay {
public:
    bool IsFetchProducts() const override { return true; }
    /// One request at a time: a second one takes the first one's place.
    Task<List<ThirdProduct>> FetchProducts(List<std::string> productIds) override;
    void FetchProductsCallBack(const std::string& param) override;

    void BuyProduct(Guid orderId, const ShopItemData& item) override;
    Ref<OrderParamBaseInfo> SdkCallBack(const std::string& param) override;
    void HandleErrorOrder(const Ref<OrderParamBaseInfo>&) override {}

private:
    Task<List<ThirdProduct>> FetchBatchesProducts(const List<std::string>& batch);
    Ref<NativeObject> GetPayInfo(Guid orderId, const ShopItemData& item);
    Ref<NativeObject> GetOfficePayInfo();
    Ref<NativeObject> MakePayInfo(const std::string& method, const List<Value>& texts);

    std::optional<TaskSource<List<ThirdProduct>>> fetchProductsTask;
    Ref<NativeObject> mPayinfoJava;
};

} // namespace game
