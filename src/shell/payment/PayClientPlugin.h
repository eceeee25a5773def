#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::platform {
class OrderParamBaseInfo;
}

namespace game::pay {

class PayClientPlugin final : public FeaturePlugin {
public:
    Task<> ReadyResources() override;
    Task<> Create() override;
    Task<> Destroy() override;

private:
    void PayCallBack(const Ref<platform::OrderParamBaseInfo>& param);
};

} // namespace game::pay
