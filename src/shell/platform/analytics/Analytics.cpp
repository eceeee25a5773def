#include "shell/platform/analytics/Analytics.h"

#include "base/Text.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"

namespace game {

namespace {

/// Without the values: on the PC channel an account's name is its credential.
void LogEvent(std::string_view service, const std::string& eventName, const AnalyticsValues& values) {
    MyLog::Log("{0} event {1}({2})", service, eventName, Join(",", values.Keys()));
}

} // namespace

void AnalyticsSink::SendRichEvent(const std::string& eventName, const AnalyticsValues& values) {
    LogEvent("tracker", eventName, values);
}

void AnalyticsSink::SendCustomEvent(const std::string& eventName, const AnalyticsValues& values) {
    LogEvent("analytics", eventName, values);
}

Analytics& Analytics::Get() {
    return Engine::Service<Analytics>();
}

} // namespace game
