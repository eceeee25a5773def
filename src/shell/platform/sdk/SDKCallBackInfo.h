#pragma once

#include "base/Event.h"

namespace game {

class PlatformSDK;

namespace platform {
class OrderParamBaseInfo;
}

enum class ShareType { None };

/// Announces what a channel reported to those who do not know the channel. The main object has it as `sdkCallBack`.
class SDKCallBackInfo {
public:
    void LoginCallBack(const Ref<PlatformSDK>& sdk) const { ELoginCallBack.Raise(sdk); }
    void LoginOutCallBack(const Ref<PlatformSDK>& sdk) const { ELoginOutCallBack.Raise(sdk); }
    void ShareCallBack(ShareType type) const { EShareCallBack.Raise(type); }
    /// A paid order, which is then kept until the pay service has settled it.
    void PayCallBack(const Ref<platform::OrderParamBaseInfo>& info) const { EPayCallBack.Raise(info); }

    Event<const Ref<PlatformSDK>&> ELoginCallBack;
    Event<const Ref<PlatformSDK>&> ELoginOutCallBack;
    Event<ShareType> EShareCallBack;
    Event<const Ref<platform::OrderParamBaseInfo>&> EPayCallBack;
};

} // namespace game
