/*
 * Asks the native side for memory use and the vendor identifier: on Android through a guarded call
 * on the activity, on iOS through a plugin addressed by name.
 */
#include "shell/platform/device/Performance.h"

#include "shell/platform/native/AndroidMgr.h"
#include "shell/platform/native/SimpleSdkCallerMgr.h"

namespace game {

uint64_t AndroidPerformance::GetMemorySize() {
    const Ref<AndroidMgr> android = AndroidMgr::singleton(); // gone during a relogin
    const Ref<NativeObject> activity = android ? android->CurrentActivity() : nullptr;
    // The activity's number is scaled by 1024, so 2048 becomes 2097152 bytes. A null activity or a
    // failed call leaves the default 0. The method is looked up by this exact spelling, so it can
    // change only together with the native side.
    return static_cast<uint64_t>(AndroidMgr::SafeCall(int64_t{0}, activity, "GetMemeorySize")) * 1024;
}

uint64_t IOSPerformance::GetMemorySize() {
    return static_cast<uint64_t>(SimpleSdkCallerMgr::singleton()->CallPlugin<int64_t>(PluginName, "GetMemeorySize"));
}

std::string IOSPerformance::GetVendorIdentifier() {
    return SimpleSdkCallerMgr::singleton()->CallPlugin<std::string>(PluginName, "GetVendorIdentifier");
}

} // namespace game
