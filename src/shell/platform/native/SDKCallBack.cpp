/*
 * Routes named text messages from the native bridge to the code that handles them. Receive finds
 * the current SDK and tries three tables in turn: login, pay, then the SDK itself. The first table
 * that lists the name ends the search. A handler passes the text to its model, raises an event on
 * the main object's hub, counts a statistic or starts a new login.
 */
#include "shell/platform/native/SDKCallBack.h"

#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "shell/main/GameMain.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/native/NativeBridge.h"
#include "shell/platform/sdk/PlatformLogin.h"
#include "shell/platform/sdk/PlatformPay.h"
#include "shell/services/StatisticsMgr.h"

namespace game {

namespace {

using Text = const std::string&;

SDKCallBackInfo& Hub() {
    return GameMain::singleton()->sdkCallBack;
}

void Track(StatisticsTrackEvent event) {
    StatisticsMgr::singleton()->AddStatistics(event);
}

void LoginCallBack(PlatformLogin& login, Text param) {
    MyLog::Log("LoginCallBack arrived"); // the text holds the token
    // The model goes first, so that loginParams are filled before the hub's listeners hear of the
    // login. An answer it rejects raises no event.
    if (login.LoginCallBack(param))
        Hub().LoginCallBack(login.platform);
}

// Unlike a login, a logout is announced whatever the model makes of the text.
void LogoutCallBack(PlatformLogin& login, Text param) {
    login.LogoutCallBack(param);
    Hub().LoginOutCallBack(login.platform);
}

void QuitCallback(PlatformLogin& login, Text) {
    MyLog::Log("QuitCallback arrived");
    MyLog::Log("gamemain ReLogin StackTrace=" + StackText());
    // The channel is logged out before the game returns to its login; SwitchAccountCallBack below
    // calls ReLogin alone.
    login.Logout();
    GameMain::singleton()->ReLogin(true);
}

void ShareCallBack(PlatformSDK&, Text) {
    Hub().ShareCallBack(ShareType::None);
    Track(StatisticsTrackEvent::SHARE);
}

void GetPushToken(PlatformSDK& sdk, Text token) {
    MyLog::Log("GetPushToken arrived");
    sdk.PushGetTokenCallBack(token);
}

// One row of a table. The handler is a plain function pointer, so a lambda placed here must
// capture nothing.
template <class Target>
struct Route {
    std::string_view message;
    void (*handle)(Target&, Text);
};

constexpr Route<PlatformLogin> LoginRoutes[] = {
    {"InitCallBack", [](PlatformLogin& login, Text param) { login.InitCallBack(param); }},
    {"LoginCallBack", LoginCallBack},
    {"LogoutCallBack", LogoutCallBack},
    {"QuitCallback", QuitCallback},
    {"UnbindAccountCallBack", [](PlatformLogin& login, Text) { login.UnbindAccountCallBack(); }},
};

constexpr Route<PlatformPay> PayRoutes[] = {
    {"FetchProductsCallBack", [](PlatformPay& pay, Text param) { pay.FetchProductsCallBack(param); }},
    {"PayCallBack", [](PlatformPay& pay, Text param) { pay.SdkCallBack(param); }},
    {"OpenPayMask", [](PlatformPay& pay, Text) { pay.OpenMaskUI(); }},
};

constexpr Route<PlatformSDK> SdkRoutes[] = {
    {"UpdateUserMsg", [](PlatformSDK&, Text param) { MyLog::Log(LogQuote(param)); }},
    {"ShareIsSupportCallBack", [](PlatformSDK& sdk, Text param) { sdk.ShareIsSupportCallBack(param); }},
    {"ShareCallBack", ShareCallBack},
    {"PayFailCallBack", [](PlatformSDK&, Text) { Track(StatisticsTrackEvent::PURCHASE_CANCEL); }},
    {"GMCallBack", [](PlatformSDK&, Text) { Track(StatisticsTrackEvent::GM_CALL); }},
    {"SwitchAccountCallBack", [](PlatformSDK&, Text) { GameMain::singleton()->ReLogin(true); }},
    {"GetPushToken", GetPushToken},
};

/// Gives whether the message is one of these.
template <class Target, size_t Count>
bool Dispatch(const Route<Target> (&routes)[Count], const Ref<Target>& target, Text message, Text text) {
    // Whole names are compared, case included: "QuitCallback" is found, "QuitCallBack" is not.
    const auto route = std::ranges::find(routes, message, &Route<Target>::message);
    if (route == std::end(routes))
        return false;
    // A known name counts as handled even when its model is null, so PayCallBack on a channel
    // without a pay model is dropped with no warning.
    if (target)
        route->handle(*target, text);
    return true;
}

} // namespace

void SDKCallBack::OnCreate() {
    NativeBridge::Get().onMessage.Add<&SDKCallBack::Receive>(this);
}

void SDKCallBack::Receive(const std::string& message, const std::string& text) {
    const Ref<PlatformSDK> sdk = FindSdk();
    if (!sdk)
        return;
    // Each false moves on to the next table: "ShareCallBack" gives false, false, true and stops
    // there. Three times false leads to the warning, which quotes the name but leaves out the
    // text.
    if (!Dispatch(LoginRoutes, sdk->LoginModel(), message, text) &&
        !Dispatch(PayRoutes, sdk->PayModel(), message, text) && !Dispatch(SdkRoutes, sdk, message, text))
        MyLog::LogWarning("SDKCallBack has no message " + LogQuote(message));
}

} // namespace game
