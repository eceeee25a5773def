#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "shell/platform/sdk/PlatformSDK.h"

namespace game {

class LoginData_V1;

/// A channel's login. It fills `loginParams`, after which SDKCallBackInfo announces the login and the login plugin
/// sends them to the login service. They hold the channel's token, so they are never logged.
class PlatformLogin : public PlatformModel {
public:
    static constexpr const char* AccountParam = "account";
    static constexpr const char* TokenParam = "token";

    /// Once in the process. It leads to InitCallBack.
    virtual void Init(bool isOpenLoginWay) = 0;
    virtual void SetInitValue() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void ChangeAccount() = 0;

    virtual bool HasAccount() const;
    /// Keeps the login service's answer; null keeps the old one.
    virtual void OnGameLogin(const Ref<LoginData_V1>& data);
    virtual void ClearAccount();
    /// Empties the account and the token, then ClearAccount.
    void Reset();

    virtual void Bind() {}
    virtual void GenerateThirdAlias() {}
    virtual void UnbindAccount() {}
    virtual void CustomerService() {}
    virtual void OnEvent(const std::string& c, const std::string& v) {}

    // Messages of the native side.
    virtual void InitCallBack(const std::string& param);
    /// Gives whether the answer was accepted.
    virtual bool LoginCallBack(const std::string& param) { return true; }
    virtual void LogoutCallBack(const std::string& param) {}
    virtual void UnbindAccountCallBack() {}

    /// In the order in which they are sent.
    Dict<std::string, std::string> loginParams;
    Ref<LoginData_V1> loginData;
    Event<> onClearAccount{this};

protected:
    /// `loginData`, made if there is none.
    LoginData_V1& EnsureLoginData();
};

} // namespace game
