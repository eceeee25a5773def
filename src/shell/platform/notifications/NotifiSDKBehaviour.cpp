/*
 * Ties the device's notifications to the app's life: they are cleared at creation and on each
 * pause or resume, while the manager's Start hook runs on pause and quit.
 */
#include "shell/platform/notifications/NotifiSDKBehaviour.h"

#include "base/Log.h"
#include "shell/platform/notifications/NotifiSDKMgr.h"
#include "shell/platform/notifications/Notifiers.h"

namespace game {

namespace {

// Reaches the device's notifier, not the channel's push, and does nothing while there is no
// manager.
void ClearPending() {
    if (const Ref<NotifiSDKMgr> notifications = NotifiSDKMgr::singleton())
        notifications->GetNotifiSDK()->Clear();
}

void StartSpecial() {
    if (const Ref<NotifiSDKMgr> notifications = NotifiSDKMgr::singleton())
        notifications->Start();
}

} // namespace

void NotifiSDKBehaviour::OnCreate() {
    ClearPending();
    console::Info("NotifiSDKBehaviour Awake clear");
}

void NotifiSDKBehaviour::OnAppPause(bool paused) {
    // Comes before StartSpecial, since clearing afterwards would wipe whatever Start schedules.
    ClearPending();
    if (paused)
        StartSpecial();
    console::Info(paused ? "start NotifiSDKInfo" : "clear NotifiSDKInfo");
}

void NotifiSDKBehaviour::OnAppQuit() {
    StartSpecial();
    console::Info("OnApplicationQuit start NotifiSDKInfo");
}

} // namespace game
