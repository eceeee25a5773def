/*
 * Answers how far the player is with a condition and whether it is met. Load takes over the saved
 * counts and ChangeStatisticsData applies the server's pushes; ValueOf then picks between such a
 * count and a value computed on the spot. Report goes the other way and sends client-side progress
 * to the server.
 */
#include "social/statistics/StatisticsLogic.h"

#include "records/statistics/Remote.h"
#include "social/statistics/Values.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsEventMgr.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"

namespace game::statistics {
void StatisticsLogic::Load() {
    StatisticsEventMgr::singleton()->Clear(); // its values are the previous player's
    // Saved counters that are not running are left out, so ValueOf finds nothing for them until a
    // push arrives.
    for (const auto& [id, saved] : db->allStatistics)
        if (saved && StatisticsPublicPlugin::singleton()->GetRunningStatisticsActionData(saved->statisticsID))
            allStatistics.Set(static_cast<int>(id), saved->count);
}

void StatisticsLogic::BindPushes(PushTable& pushes) {
    pushes.On<&StatisticsLogic::ChangeStatisticsData>(IStatisticsClient::ChangeStatisticsData);
}

void StatisticsLogic::ChangeStatisticsData(int statisticsID, int64_t count) {
    // Stored before the event is raised, so that listeners read the new count.
    allStatistics.Set(statisticsID, count);
    EChangeStatistics.Raise(statisticsID);
}

// An unknown value is never finished, even where the comparison would accept 0; GetStatisticsData
// gives 0 in that case.
bool StatisticsLogic::CheckFinish(int con_id) const {
    const Ref<ConditionActionData> condition =
        StatisticsPublicPlugin::singleton()->GetRunningConditionActionData(con_id);
    if (!condition)
        return false;
    const std::optional<int64_t> value = ValueOf(*condition);
    return value && condition->CheckFinish(*value);
}

int64_t StatisticsLogic::GetStatisticsData(int con_id) const {
    const Ref<ConditionActionData> condition =
        StatisticsPublicPlugin::singleton()->GetRunningConditionActionData(con_id);
    return condition ? ValueOf(*condition).value_or(0) : 0;
}

std::optional<int64_t> StatisticsLogic::ValueOf(const ConditionActionData& condition) const {
    // The kind is used without a null test because conditions are registered only when their kind
    // was found.
    if (const Ref<ConditionKind> kind = StatisticsPublicPlugin::singleton()->FindKind(condition.t_conditionType);
        kind->IsLive())
        return kind->GetData(condition, *ply());
    if (const int64_t* count = allStatistics.Find(condition.statisticsID))
        return *count;
    return std::nullopt;
}

// Sends the count for each running counter of that record class which accepts it and whose type is
// in ClientConditionTypeList. The local count is not touched here; it changes when the server
// pushes it.
void StatisticsLogic::Report(const std::type_info& kindClass,
                             const std::function<bool(const ConditionActionData&)>& accepts, int64_t count) {
    for (const Ref<ConditionActionData>& counter :
         StatisticsPublicPlugin::singleton()->GetRunningStatisticsTemplates(kindClass))
        if (Values::Get().CheckIsClientConditionType(counter->t_conditionType) && accepts(*counter))
            SendR(IStatisticsServer::AddStatisticsData, counter->statisticsID, count);
}

} // namespace game::statistics
