/*
 * Joins one channel's models and passes the shell's calls on to its login model. SetPlatData must
 * come first with a login model, since SdkInit, SdkLogin and OnEvent use it unchecked.
 */
#include "shell/platform/sdk/PlatformSDK.h"

#include "shell/platform/sdk/PlatformLogin.h"
#include "shell/platform/sdk/PlatformPay.h"

namespace game {

void PlatformSDK::SetPlatData(const PlatformModels& data) {
    platData = data;
    platData.plat = nullptr;
    for (const Ref<PlatformModel>& model : List<Ref<PlatformModel>>{data.init, data.pay, data.login})
        if (model)
            model->platform = this;
}

std::string PlatformSDK::GetPreFixAccount(std::string_view name) const {
    return PreFixStr() + "@" + std::string(name);
}

std::string PlatformSDK::GetOriginalAccount(std::string_view name) const {
    const std::string prefix = GetPreFixAccount("");
    // With the prefix "ab", "ab@joe" gives "joe", while "abc@joe" stays whole because the "@" is
    // part of the match.
    return std::string(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

void PlatformSDK::SdkInit(const Ref<Platform_TableItem>& plat, bool isOpenLoginWay) {
    // Set before Init, so the login model can already read the row through its back pointer.
    platform = plat;
    LoginModel()->Init(isOpenLoginWay);
}

void PlatformSDK::SdkLogin() {
    LoginModel()->Login();
}

void PlatformSDK::OnEvent(const std::string& c, const std::string& v) {
    LoginModel()->OnEvent(c, v);
}

} // namespace game
