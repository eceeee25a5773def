#pragma once

#include "framework/Singleton.h"
#include "shell/services/StatisticBehavior.h"

namespace game {

enum class StatisticsEventTarget;

/// Reports the game's milestones to analytics, under the names that the publishing channel expects.
class StatisticsMgr final : public Singleton<StatisticsMgr> {
public:
    using ExtraData = IStatisticsSDK::ExtraData;

    /// Takes the scene's analytics component, unless the SDK that is set insists on staying.
    void Init();

    // An event that has no name on this channel is dropped.
    void AddStatistics(StatisticsTrackEvent evt, const ExtraData& param = {});
    void AddStatistics(StatisticsTrackEvent evt, const List<Value>& p);
    void AddStatistics(const std::string& evtName, const ExtraData& extra);
    void AddStatistics(const std::string& evtName, const List<Value>& args);
    /// Reports each event that follows this condition of that kind of progress.
    void TrackStatistics(StatisticsEventTarget target, int conditionId);

    Ref<IStatisticsSDK> StatisticsSDK;

private:
    template <class Extra>
    void Track(StatisticsTrackEvent evt, const Extra& extra);
};

} // namespace game
