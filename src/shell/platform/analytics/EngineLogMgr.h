#pragma once

#include "framework/Singleton.h"
#include "shell/platform/analytics/Analytics.h"

namespace game {

/// Reports the steps of the login to analytics.
class EngineLogMgr final : public Singleton<EngineLogMgr> {
public:
    /// A failure is logged and the event is lost.
    void WriteLog(const std::string& eventName, AnalyticsValues parameters = {});
};

} // namespace game
