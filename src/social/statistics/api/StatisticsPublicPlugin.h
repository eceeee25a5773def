#pragma once

// Owns the kinds of condition, one definition for each row of the statistics table, and one condition for each row of
// Achievement_condition. They are built at Start, when every feature has registered its kinds, and *run* while the
// timer of their period does. One whose period has no timer at Start runs from then on.

#include "base/Dict.h"
#include "records/statistics/ConditionActionData.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game {
class TimerBase;
}

namespace game::statistics {

class ConditionKind;
struct Achievement_condition_ITEM;
struct statistics_ITEM;

class StatisticsPublicPlugin : public Singleton<StatisticsPublicPlugin, FeaturePlugin> {
public:
    StatisticsPublicPlugin();

    // Null for an id that is unknown or not running. A condition's target is `data->value`.
    Ref<ConditionActionData> GetRunningConditionActionData(int con_id) const { return runningConditions.Get(con_id); }
    Ref<ConditionActionData> GetRunningStatisticsActionData(int sta_id) const { return runningStatistics.Get(sta_id); }
    /// The running counters of exactly that class, in the order in which they began to run.
    List<Ref<ConditionActionData>> GetRunningStatisticsTemplates(const std::type_info& kindClass) const;

    /// Whether the condition runs and has a value: it is live, or its counter runs too.
    bool HasStatisticsData(int con_id) const;
    /// Also true for a period without a timer.
    static bool IsPeriodRunning(int period_id);

    /// Null for a type that nobody has registered.
    Ref<ConditionKind> FindKind(eConditionType type) const { return kinds.Get(type); }

    Task<> ReadyResources() override;
    Task<> Create() override;
    Task<> Start() override;
    Task<> Destroy() override;

private:
    friend void AddKind(const Ref<ConditionKind>& kind);

    void RegisterStatisticsTemplate(const statistics_ITEM& row);
    void RegisterConditionsTemplate(const Achievement_condition_ITEM& row);
    void StartPeriods(const std::function<bool(int period)>& starts);
    void OnTimerStart(const Ref<TimerBase>& timer, int res_id);
    void OnTimerEnd(const Ref<TimerBase>& timer, int res_id);

    Dict<eConditionType, Ref<ConditionKind>> kinds;
    // By the ids of their rows.
    Dict<int, Ref<ConditionActionData>> allStatistics;
    Dict<int, Ref<ConditionActionData>> allConditions;
    Dict<int, Ref<ConditionActionData>> runningStatistics;
    Dict<int, Ref<ConditionActionData>> runningConditions;
    Dict<const std::type_info*, List<Ref<ConditionActionData>>> runningTypeStatistics;
};

} // namespace game::statistics
