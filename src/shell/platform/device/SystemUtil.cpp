/*
 * Restarts the application and wraps the writing and deleting of files, turning failures into log
 * lines. One restart sets a system alarm and kills the process; the other calls a method of the
 * activity.
 */
#include "shell/platform/device/SystemUtil.h"

#include "base/File.h"
#include "base/Log.h"
#include "framework/log/MyLog.h"
#include "shell/platform/native/AndroidMgr.h"

namespace game::SystemUtil {

namespace {

// Android's intent flags for a new task (0x10000000), clear top (0x04000000) and clear task
// (0x00008000) combined, so the relaunch does not come back on top of the old screens.
constexpr int NewTaskClearTopClearTask = 0x14008000;
constexpr int UpdateCurrent = 0x8000000;
// Android's alarm type that counts in wall-clock time, which is why the due time below is built
// from currentTimeMillis and not from the time since boot.
constexpr int WallClockAlarm = 1;
constexpr int64_t RestartDelayMs = 1000;

Ref<NativeObject> ObjectOf(const Value& result) {
    return result.Get<Ref<NativeObject>>();
}

// The order matters: the alarm is handed to the system before the process ends, since nothing
// could set it afterwards. Any step that throws skips the rest, so a failure before the alarm is
// set leaves the application running. Without a host the first FindClass throws, and the later use
// of the host is not reached.
void RestartThroughAlarm() {
    const NativeBridge& bridge = NativeBridge::Get();
    const auto activity = ObjectOf(bridge.FindClass(AndroidMgr::PlayerClassName)->Field("currentActivity"));

    const auto packages = ObjectOf(activity->Call("getPackageManager"));
    const auto intent = ObjectOf(packages->Call("getLaunchIntentForPackage", {bridge.host->applicationId()}));
    intent->Call("setFlags", {NewTaskClearTopClearTask});
    const Value pendingIntent =
        bridge.FindClass("android.app.PendingIntent")->Call("getActivity", {activity, 0, intent, UpdateCurrent});

    const auto alarms = ObjectOf(activity->Call("getSystemService", {"alarm"}));
    // In milliseconds: at a clock of 5000000 the alarm is due at 5001000, which leaves the old
    // process a second to go away.
    const int64_t time =
        bridge.FindClass("java.lang.System")->Call("currentTimeMillis").Get<int64_t>() + RestartDelayMs;
    alarms->Call("set", {WallClockAlarm, time, pendingIntent});
    MyLog::LogError("alarm_manager set time {0}", time);

    activity->Call("finish");
    const Ref<NativeObject> process = bridge.FindClass("android.os.Process");
    process->Call("killProcess", {process->Call("myPid")});
}

} // namespace

void reboot_app() {
    RunGuarded("reboot_app", RestartThroughAlarm);
}

void reboot_app2() {
    RunGuarded("reboot_app2", [] { AndroidMgr::SafeCall(AndroidMgr::singleton()->CurrentActivity(), "RestartApp"); });
}

bool WriteFile(const std::string& path, std::string_view content) {
    try {
        File::WriteText(path, content);
        return true;
    } catch (const Error&) {
        MyLog::LogError("WriteFile " + path + " error");
        return false;
    }
}

bool DeleteFile(const std::string& path) {
    try {
        // The check comes first so that a missing file gives a plain false and Remove is not tried
        // on it.
        return File::Exists(path) && File::Remove(path);
    } catch (const Error&) {
        MyLog::LogError("DeleteFile " + path + " error");
        return false;
    }
}

} // namespace game::SystemUtil
