/*
 * Logs in through the Tolvane SDK. The manager is first led through the activity's start steps; a
 * login then answers with JSON, from which the token and two ids become parameters for the login
 * service.
 */
#include "shell/channels/tolvane/TolvaneLogin.h"

#include "base/Json.h"
#include "base/Log.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "records/login/LoginData.h"

namespace game {

struct TolvaneLogin::LoginInfo : Object {
    static void Describe(Class<LoginInfo>& c) {
        c.Field<&LoginInfo::gameId>();
        c.Field<&LoginInfo::channelId>();
        c.Field<&LoginInfo::billingToken>();
    }

    int gameId = 0;
    int channelId = 0;
    NullableString billingToken;
};

void TolvaneLogin::Init(bool isOpenLoginWay) {
    console::Info("Init============");
    NativeLogin::Init(isOpenLoginWay);
}

void TolvaneLogin::SetInitValue() {
    // The activity is long running when the SDK is made, so it is told of the steps that it missed.
    const Ref<NativeObject> activity = NativeSdk::Activity();
    // The calls follow the order of Android's activity life cycle, which the SDK would otherwise
    // have seen itself.
    NativeSdk::CallManager("onCreate", {activity, nullptr});
    NativeSdk::CallManager("onStart", {activity});
    NativeSdk::CallManager("onResume", {activity});
}

void TolvaneLogin::Login() {
    MyLog::Log("DE plat sdk login");
    NativeLogin::Login();
}

// Only asks the SDK to log out; the return to the login scene is not made here.
void TolvaneLogin::Logout() {
    NativeSdk::Call("Logout", {NativeSdk::Activity()});
}

void TolvaneLogin::ChangeAccount() {
    // The login is requested right after the logout, without waiting for an answer to it.
    Logout();
    Login();
}

bool TolvaneLogin::LoginCallBack(const std::string& param) {
    Ref<LoginInfo> info;
    try {
        info = FromJson<Ref<LoginInfo>>(param);
        // An answer without a token is refused like broken JSON, before any login data changes.
        // The two ids are not checked.
        if (!info || info->billingToken.IsNull())
            Throw(ErrorKind::Format, "no billingToken");
    } catch (const Error& error) {
        MyLog::LogError("TolvaneLogin DeSerialize error LoginCallBack " + LogQuote(error.message()));
        return false;
    }
    MyLog::Log("TolvaneLogin LoginCallBack UserInfo:gameId={0},channelId={1}", info->gameId, info->channelId);

    EnsureLoginData().account = "";
    loginParams.Set("gameId", ToText(info->gameId));
    loginParams.Set("channelId", ToText(info->channelId));
    loginParams.Set(TokenParam, info->billingToken);
    loginParams.Set(AccountParam, "");
    return true;
}

} // namespace game
