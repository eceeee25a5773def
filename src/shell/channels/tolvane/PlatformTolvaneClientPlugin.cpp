#include "shell/channels/tolvane/PlatformTolvaneClientPlugin.h"

#include "shell/channels/tolvane/TolvaneLogin.h"
#include "shell/main/GameMain.h"
#include "shell/platform/sdk/Capabilities.h"
#include "shell/platform/sdk/PlatformPay.h"

namespace game {

namespace {

/// The channel has no store: a purchase neither charges nor reports anything.
class TolvanePay final : public PlatformPay {
    void BuyProduct(Guid, const ShopItemData&) override {}
    void HandleErrorOrder(const Ref<OrderParamBaseInfo>&) override {}
    Ref<OrderParamBaseInfo> SdkCallBack(const std::string&) override { return nullptr; }
};

class TolvanePlatform final : public PlatformSDK, public IAccountSeting {
    PlatformType GetPlatformType() const override { return PlatformType::Tolvane; }
    std::string PreFixStr() const override { return "Tolvane@"; } // its accounts do have two "@"
    void OpenAccountSeting() override { GameMain::singleton()->ReLogin(true); }
};

} // namespace

PlatformTolvaneClientPlugin::PlatformTolvaneClientPlugin() {
    RegChannel<TolvaneLogin, TolvanePay, TolvanePlatform>(PlatformType::Tolvane);
}

} // namespace game
