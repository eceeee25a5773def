/*
 * Sends one step of the login to the analytics sink, with the system type added, and keeps a
 * throwing sink from interrupting the login.
 */
#include "shell/platform/analytics/EngineLogMgr.h"

#include "framework/log/MyLog.h"

namespace game {

void EngineLogMgr::WriteLog(const std::string& eventName, AnalyticsValues parameters) {
    try {
        // The parameters are the method's own copy, so the caller's values do not gain this entry.
        parameters.Set("systype", "android");
        Analytics::Get().sink->SendCustomEvent(eventName, parameters);
    } catch (const std::exception& error) {
        MyLog::LogError("EngineLogMgr WriteLog ex={0}", error);
    }
}

} // namespace game
