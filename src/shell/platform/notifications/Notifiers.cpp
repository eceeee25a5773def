/*
 * Implements the device's local notifications twice: by calls to a native Android class, and by
 * log lines alone. The Android side looks its class up on first use and passes the current
 * activity with each call. Exceptions from those calls end in the log, so a failed notification
 * does not disturb the game.
 */
#include "shell/platform/notifications/Notifiers.h"

#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"
#include "shell/platform/native/AndroidMgr.h"

namespace game {

// A null result is not remembered as final: the next call tries the lookup again.
Ref<NativeObject> AndroidNotifiSDK::Notifier() {
    if (!notifier)
        notifier = AndroidMgr::GetAndroidClass("com.example.depushnotifi.Notifier");
    return notifier;
}

bool AndroidNotifiSDK::Add(const std::string& alterBody, DateTime fireDate, int64_t) {
    if (!Notifier())
        return true;
    try {
        // The native side takes a delay, not a date, so fireDate must be in local time. Fractions
        // are cut off: 90.7 seconds ahead gives 90, and a date already past gives zero or less.
        const int64_t seconds = (fireDate - Clock::Current().LocalNow()).ticks() / TimeSpan::TicksPerSecond;
        const Ref<NativeObject> activity = AndroidMgr::singleton()->CurrentActivity();
        if (notifier->Call("registerLocalNotification", {activity, seconds, alterBody}).Get<bool>())
            MyLog::Log("Add local notification, fire date: {0}.msg:{1}", fireDate, alterBody);
        else
            MyLog::Log("Add local notification error. msg:" + alterBody);
    } catch (const std::exception& error) {
        MyLog::Log("NotifiSDKInfo.Add error!{0}", error);
    }
    // Reached after success, refusal and exception alike, so the result does not tell whether
    // anything was registered.
    return true;
}

// Each of the two calls catches its own exceptions, so a failure in the first does not stop the
// second.
void AndroidNotifiSDK::Clear() {
    ClearLocalNotifications();
    CancelAllLocalNotifications();
}

void AndroidNotifiSDK::ClearLocalNotifications() {
    CallWithActivity("clearLocalNotifications", "NotifiSDKInfo.ClearLocalNotifications error!");
}

void AndroidNotifiSDK::CancelAllLocalNotifications() {
    CallWithActivity("cancelAllLocalNotifications", "NotifiSDKInfo.CancelAllLocalNotifications error!");
}

void AndroidNotifiSDK::CallWithActivity(const std::string& method, std::string_view errorText) {
    if (!Notifier())
        return;
    // Fetching the activity is inside the try too, so its failure is logged under the same
    // errorText.
    try {
        notifier->Call(method, {AndroidMgr::singleton()->CurrentActivity()});
    } catch (const std::exception& error) {
        MyLog::Log("{0}{1}", errorText, error);
    }
}

bool PCNotifiSDK::Add(const std::string&, const std::string& alterBody, DateTime fireDate, int64_t interval) {
    MyLog::Log("PC Add local notification, fire date: {0},msg:{1},interval:{2}", fireDate, alterBody, interval);
    return true;
}

bool PCNotifiSDK::Add(const std::string& alterBody, DateTime fireDate, int64_t) {
    MyLog::Log("PC Add local notification, fire date: {0}.msg:{1}", fireDate, alterBody);
    return true;
}

void PCNotifiSDK::Clear() {
    MyLog::Log("PC PCNotifiSDK clear");
}

} // namespace game
