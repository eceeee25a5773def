/*
 * Forwards reminders to the channel's push capability and, apart from that, makes the device's own
 * notifier on demand. Init looks the capability up; until then, adding and clearing do nothing.
 */
#include "shell/platform/notifications/NotifiSDKMgr.h"

#include "framework/time/TimeMgr.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/native/NativeBridge.h"
#include "shell/platform/notifications/Notifiers.h"
#include "shell/platform/sdk/Capabilities.h"

namespace game {

void NotifiSDKMgr::Init() {
    sdkPush = FindSdk<ISDKPush>();
}

void NotifiSDKMgr::AddPushMessage(const std::string& title, const std::string& content, int64_t delay,
                                  int64_t interval) {
    // The delay counts from the game's clock: at 12:00:00, 90 becomes the date 12:01:30.
    AddPushMessage(title, content, TimeMgr::singleton()->Now().AddSeconds(static_cast<double>(delay)), interval);
}

void NotifiSDKMgr::AddPushMessage(const std::string& title, const std::string& content, DateTime date,
                                  int64_t interval) {
    if (sdkPush)
        sdkPush->PushMessage(title, content, date, interval);
}

void NotifiSDKMgr::Clear() {
    if (sdkPush)
        sdkPush->Clear();
}

Ref<INotifiSDK> NotifiSDKMgr::GetNotifiSDK() {
    // Decided at the first call by whether the bridge has a host, then kept for this manager's
    // life.
    if (!notisdk)
        notisdk = NativeBridge::Get().host ? Ref<INotifiSDK>(New<AndroidNotifiSDK>()) : New<PCNotifiSDK>();
    return notisdk;
}

} // namespace game
