/*
 * Serves the PC channel's account, tracking and push calls without a native SDK. Account calls
 * lead to the login scene or the login model, while tracking and push end in a debug line.
 */
#include "shell/channels/pc/PlatformPC.h"

#include "framework/log/MyLog.h"
#include "shell/channels/pc/PCLogin.h"
#include "shell/main/GameMain.h"

namespace game {

void PlatformPC::OpenAccountSeting() {
    GameMain::singleton()->ReLogin(true);
}

void PlatformPC::OpenAccountCenter() {
    // With a login model of another type the cast gives null and nothing happens.
    if (const Ref<PCLogin> login = As<PCLogin>(LoginModel()))
        login->ChangeAccount();
}

void PlatformPC::TrackEvent(const std::string& eventName, const ExtraData&) {
    MyLog::LogDebug("PC 打点{0}", eventName);
}

void PlatformPC::TrackEvent(const std::string& eventName, const List<Value>&) {
    // The arguments are dropped here, so both overloads log just the name.
    TrackEvent(eventName, ExtraData());
}

void PlatformPC::Init() {
    MyLog::LogDebug("PC PUSH INIT");
}

void PlatformPC::PushMessage(const std::string& title, const std::string& content, DateTime pushTime, int64_t) {
    MyLog::LogDebug("PC PUSH {0} {1} {2}", title, content, pushTime);
}

void PlatformPC::PushMessage(const std::string& title, const std::string& content, int64_t delay, int64_t) {
    MyLog::LogDebug("PC PUSH {0} {1} {2}", title, content, delay);
}

void PlatformPC::Clear() {
    MyLog::LogDebug("PC PUSH Clear");
}

} // namespace game
