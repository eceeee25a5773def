#pragma once

#include "base/Dict.h"
#include "base/Ref.h"

#include <string>

namespace game {

using AnalyticsValues = Dict<std::string, std::string>;

struct TrackerSettings {
    std::string developerKey; // never logged
    std::string appId;
    bool debug = false;
};

/// The outside services that collect events. This base only logs that an event came; a port overrides it. Any call may
/// throw.
class AnalyticsSink : public Object {
public:
    // The attribution tracker, which gets the game's milestones and purchases.
    virtual void StartTracker(const TrackerSettings& settings) {}
    virtual void SendRichEvent(const std::string& eventName, const AnalyticsValues& values);
    /// The service that follows the steps of the login.
    virtual void SendCustomEvent(const std::string& eventName, const AnalyticsValues& values);
};

/// A service of the engine, so the sink outlives a relogin.
class Analytics final : public Object {
public:
    static Analytics& Get();

    Ref<AnalyticsSink> sink = New<AnalyticsSink>();
};

} // namespace game
