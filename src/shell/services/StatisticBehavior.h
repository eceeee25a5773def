#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Value.h"
#include "engine/scene/Component.h"
#include "records/common/StatisticsTrackEvent.h"

#include <string>

namespace game {

/// Where tracked events go.
class IStatisticsSDK {
public:
    using ExtraData = Dict<std::string, std::string>;

    virtual ~IStatisticsSDK() = default;

    virtual void TrackEvent(const std::string& eventName, const ExtraData& extraData) = 0;
    virtual void TrackEvent(const std::string& eventName, const List<Value>& args) = 0;
    virtual std::string GetTrackName(StatisticsTrackEvent evt) = 0;
    /// Whether the scene's component may take this one's place.
    virtual bool UseEngineTrack() const = 0;
};

/// The analytics component of the scene's node "StatisticObj". This base drops every event.
class StatisticBehavior : public Component, public IStatisticsSDK {
public:
    void TrackEvent(const std::string&, const ExtraData&) override {}
    void TrackEvent(const std::string&, const List<Value>&) override {}
    std::string GetTrackName(StatisticsTrackEvent) override { return {}; }
    bool UseEngineTrack() const override { return true; }
};

} // namespace game
