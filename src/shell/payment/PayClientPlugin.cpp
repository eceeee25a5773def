#include "shell/payment/PayClientPlugin.h"

#include "shell/main/GameMain.h"
#include "shell/payment/PayClientLogic.h"
#include "shell/payment/Values.h"

namespace game::pay {

Task<> PayClientPlugin::ReadyResources() {
    Values::Init();
    return {};
}

Task<> PayClientPlugin::Create() {
    RegTemplate<PayClientLogic>(PayClientLogic::logicGuid);
    if (const Ref<GameMain> main = GameMain::singleton())
        main->sdkCallBack.EPayCallBack.Add<&PayClientPlugin::PayCallBack>(this);
    return {};
}

Task<> PayClientPlugin::Destroy() {
    if (const Ref<GameMain> main = GameMain::singleton())
        main->sdkCallBack.EPayCallBack.Remove<&PayClientPlugin::PayCallBack>(this);
    return {};
}

void PayClientPlugin::PayCallBack(const Ref<OrderParamBaseInfo>& param) {
    PayClientLogic::singleton()->PayCallBack(param);
}

} // namespace game::pay
