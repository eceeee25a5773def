#pragma once

#include "shell/services/StatisticBehavior.h"

namespace game {

/// Starts the attribution tracker and forwards the statistics manager's events to it. A failure is logged and the event
/// is lost.
class AnalyticsTrackBehavior final : public StatisticBehavior {
public:
    static void Describe(Class<AnalyticsTrackBehavior>& c);

    void TrackEvent(const std::string& eventName, const ExtraData& extraData) override;
    /// The arguments count only for a purchase, whose first one is its order.
    void TrackEvent(const std::string& eventName, const List<Value>& arg) override;

    // Settings of a deployment, given in the first scene.
    std::string key;
    std::string androidID;
    std::string iosID;
    bool debug = false;

private:
    void OnStart() override;
};

} // namespace game
