/*
 * Forwards account, customer service and push calls to the Sorvel SDK. Customer service first
 * needs the player's role from SorvelLogin, and both forms of local push end in the same native
 * call, which takes a delay in seconds. A remote push token is asked for here and comes back later
 * through a callback that raises an event.
 */
#include "shell/channels/sorvel/SorvelPlatform.h"

#include "base/Log.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/channels/sorvel/SorvelLogin.h"

namespace game {

void SorvelPlatform::OpenAccountSeting() {
    LoginModel()->Logout();
}

void SorvelPlatform::OpenAccountCenter() {
    NativeSdk::Call("SwitchAccount");
}

void SorvelPlatform::OpenCustomerService() {
    // The two failures are logged apart, to tell a missing login model from a role object that
    // could not be made.
    const Ref<SorvelLogin> login = SorvelLogin::Current();
    if (!login)
        MyLog::LogError("Sorvel OpenCustomerService sorvelLogin null");
    else if (const Ref<NativeObject> role = login->GetServerRoleInfo())
        NativeSdk::Call("CustomerService", {NativeSdk::Activity(), role});
    else
        MyLog::LogError("Sorvel OpenCustomerService severRoleInfo null");
}

std::string SorvelPlatform::GetUserID() {
    // The first argument is the result to fall back on when the native call fails.
    return AndroidMgr::SafeCall(std::string(), AndroidMgr::singleton()->AndroidSdk(), "GetUserID");
}

void SorvelPlatform::PushMessage(const std::string& title, const std::string& content, DateTime pushTime,
                                 int64_t interval) {
    MyLog::LogDebug("Sorvel push {0} {1} {2}", title, content, pushTime);
    // The native side takes a delay, not a date. Division drops part seconds: a push 90.7 seconds
    // ahead gets 90. pushTime has to be on the same clock as TimeMgr's Now.
    const int64_t delay = (pushTime - TimeMgr::singleton()->Now()).ticks() / TimeSpan::TicksPerSecond;
    NativeSdk::Call("AddLocalPushMessage", {title, content, delay, interval});
}

void SorvelPlatform::PushMessage(const std::string& title, const std::string& content, int64_t delay,
                                 int64_t interval) {
    MyLog::LogDebug("Sorvel push {0} {1} {2}", title, content, delay);
    NativeSdk::Call("AddLocalPushMessage", {title, content, delay, interval});
}

void SorvelPlatform::Clear() {
    MyLog::LogDebug("Sorvel Clear");
    NativeSdk::Call("ClearLocalPush");
}

void SorvelPlatform::SetTopic(const std::string& topic) {
    console::Info("###SORVEL SetTopic:" + LogQuote(topic));
    NativeSdk::Call("SetTopic", {topic});
}

void SorvelPlatform::GetDeviceToken() {
    MyLog::LogDebug("Sorvel Get deviceToken");
    NativeSdk::Call("GetRemotePushToken");
}

void SorvelPlatform::PushGetTokenCallBack(const std::string& token) {
    console::Info(
        Format("###SORVEL SDK PushGetTokenCallBack:,GetPushTokenCallBack is {0}", GetPushTokenCallBack.Count()));
    // Hands the token to whoever has subscribed; the count logged above shows whether anyone had.
    GetPushTokenCallBack.Raise(token);
}

} // namespace game
