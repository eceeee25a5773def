/*
 * Decides whether a mission is complete or visible and what its values are, from the stored block
 * and the statistics. The block is made on first use, so the getters work before the server has
 * sent one. Missing statistics or templates give fixed answers instead of failing, and those
 * answers differ by method, so check them before using a rule in a new place.
 */
#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionRecords.h"
#include "economy/mission/Tables.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/api/MissionRules.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"

namespace game::mission {

Dict<eMissionMainType, Ref<MissionData>>& MissionLogic::missionDatas() {
    // Both dictionary getters carry this guard, since either may be the first to be called.
    if (!db) {
        db = New<MissionDatas>();
        FixAll(*db);
    }
    return db->missionDatas;
}

Dict<eMissionMainType, Ref<MissionActiveCountData>>& MissionLogic::activeCountDatas() {
    if (!db) {
        db = New<MissionDatas>();
        FixAll(*db);
    }
    return db->missionActiveCountDatas;
}

Ref<MissionData> MissionLogic::GetMissionData(eMissionMainType type) {
    // A reference into the dictionary, so the new record below is stored there and later callers
    // get the same one. Callers can therefore use the result without a null check.
    Ref<MissionData>& data = missionDatas().GetOrAdd(type);
    if (!data)
        data = New<MissionData>();
    return data;
}

Ref<MissionActiveCountData> MissionLogic::GetActiveCountData(eMissionMainType type) {
    if (const Ref<MissionActiveCountData> data = activeCountDatas().Get(type))
        return data;
    // db is set by now, because activeCountDatas() above makes it when needed. Callers still test
    // the result for null.
    BuildOrResetActiveCountData(*db, type, false);
    return activeCountDatas().Get(type);
}

bool MissionLogic::IsMissionConditionsComplete(const List<int>& conditions) const {
    // Without statistics nothing can be said to be unfinished.
    if (!statisticsLogic)
        return true;
    return ConditionsComplete(conditions, [this](int id) { return statisticsLogic->CheckFinish(id); });
}

bool MissionLogic::IsMissionComplete(const Ref<IMissionTemplate>& item) const {
    // An unknown item counts as complete, so IsMissionStart is false for an ID with no template.
    if (!item || !statisticsLogic)
        return true;
    return IsComplete(item->I_appear_condition(), item->I_reach_condition(),
                      [this](int id) { return statisticsLogic->CheckFinish(id); });
}

bool MissionLogic::IsMissionComplete(eMissionMainType type, int id) const {
    return IsMissionComplete(MissionPublicPlugin::GetMissionTemplate(type, id));
}

bool MissionLogic::IsMissionStart(eMissionMainType type, int id) {
    return !IsMissionComplete(type, id) && !IsMissionGot(type, id);
}

bool MissionLogic::IsMissionAppear(const Ref<MissionData>& data, const Ref<IMissionTemplate>& item,
                                   bool containsPre) const {
    // Without statistics nothing can be said to have appeared.
    if (!data || !item || !statisticsLogic)
        return false;
    // Comes before the prerequisite check: a collected mission shows or hides by IsOtherPreQuest()
    // alone.
    if (data->finished.Contains(item->I_id()))
        return !item->IsOtherPreQuest();
    if (containsPre && !PreQuestCollected(item->I_pre_quest_id(), data->finished))
        return false;
    if (item->I_appear_condition().IsEmpty())
        return true;
    // One finished condition is enough, not all of them. With appear conditions {11, 12}
    // unfinished and reach condition 20 finished, the mission still appears through the second
    // loop.
    for (const int id : item->I_appear_condition())
        if (statisticsLogic->CheckFinish(id))
            return true;
    if (item->I_reach_condition().IsEmpty())
        return true;
    for (const int id : item->I_reach_condition())
        if (statisticsLogic->CheckFinish(id))
            return true;
    return false;
}

int64_t MissionLogic::GetCountValue(eMissionMainType type, int id, int con_id) {
    if (!MissionPublicPlugin::GetMissionTemplate(type, id))
        return 0;
    const Ref<statistics::StatisticsPublicPlugin> statistics = statistics::StatisticsPublicPlugin::singleton();
    // Live statistics win over the value stored with the mission, which serves when they have none
    // for this condition.
    if (statistics && statistics->HasStatisticsData(con_id) && statisticsLogic)
        return statisticsLogic->GetStatisticsData(con_id);
    const Ref<MissionItemData> item = GetMissionItemData(type, id);
    if (!item)
        return 0;
    // Appear conditions are searched only when there are no reach conditions; otherwise an ID
    // found only among them gives 0.
    const List<Ref<MissionConditionData>>& stored =
        !item->reach_condition.IsEmpty() ? item->reach_condition : item->appear_condition;
    for (const Ref<MissionConditionData>& condition : stored)
        if (condition && condition->id == con_id)
            return condition->value;
    return 0;
}

int MissionLogic::GetAchievementPoint() const {
    // GetMissionData may create the record, so it isn't const; the cast lets a read-only question
    // use it.
    auto& self = const_cast<MissionLogic&>(*this);
    return GetTotalCount(*self.GetMissionData(eMissionMainType::AchieveMent), eMissionMainType::AchieveMent, true, -1);
}

float MissionLogic::GetAchievementComplete() const {
    auto& self = const_cast<MissionLogic&>(*this);
    const Ref<MissionData> data = self.GetMissionData(eMissionMainType::AchieveMent);
    const int total = GetTotalCount(*data, eMissionMainType::AchieveMent, false, -1);
    // With nothing to count the answer is 0, which also avoids a division by zero.
    if (total <= 0)
        return 0;
    // Cast before dividing, as whole numbers would drop the fraction: 30 of 120 gives 0.25, not 0.
    return static_cast<float>(GetTotalCount(*data, eMissionMainType::AchieveMent, true, -1)) /
           static_cast<float>(total);
}

void MissionLogic::WriteMissionValue(eMissionMainType type, int id) const {
    const Ref<IMissionTemplate> item = MissionPublicPlugin::GetMissionTemplate(type, id);
    if (!item)
        return MyLog::LogError(Format("MissionLogic type={0},id={1} missTable=null", type, id));
    // A missing template is logged as an error, but without statistics there are no values to
    // write.
    if (!statisticsLogic)
        return;
    for (const int condition : item->I_appear_condition())
        MyLog::Log(Format("MissionLogic type={0},id={1} I_appear_condition value={2}", type, id,
                          statisticsLogic->GetStatisticsData(condition)));
    for (const int condition : item->I_reach_condition())
        MyLog::Log(Format("MissionLogic type={0},id={1} I_reach_condition value={2}", type, id,
                          statisticsLogic->GetStatisticsData(condition)));
}

} // namespace game::mission
