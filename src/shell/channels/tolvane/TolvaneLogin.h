#pragma once

#include "shell/channels/NativeSdk.h"

namespace game {

/// The login service gets the channel's token and two ids, and works out the account itself.
class TolvaneLogin final : public NativeLogin {
public:
    TolvaneLogin() : NativeLogin("Ovix.com.tolvanesdk.TolvaneSDKMain") {}

    void Init(bool isOpenLoginWay) override;
    void SetInitValue() override;
    void Login() override;
    void Logout() override;
    void ChangeAccount() override;
    bool LoginCallBack(const std::string& param) override;

private:
    struct LoginInfo;
};

} // namespace game
