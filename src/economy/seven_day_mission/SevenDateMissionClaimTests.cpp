/*
 * Answers whether a mission, point, activity or login reward may be claimed, without changing any
 * state. Each CanGet method walks its conditions in order and returns the table row of the reward
 * when all hold, or null at the first that fails; many refusals are logged behind the caller's
 * prefix. The calendar's missions count days from the creation of the character, while the CanGet
 * methods that take an activity GUID refuse a closed activity and look up claims for that
 * activity. AllMissionIsFineshedOfDay combines the same finish and claim tests over a whole day.
 */
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "records/seven_day_mission/Activities.h"
#include "social/statistics/api/IStatisticsLogic.h"

namespace game::seven_day_mission {

using activity::ActivityEnum;
using activity::ActivityState;
using activity::BaseActivity;

// Asks the statistics logic, so finishing a task and claiming its reward are separate facts here.
bool SevenDateMissionClientLogic::CheckFinish(int taskId) const {
    return GetPlayerLogic<statistics::IStatisticsPublicLogic>()->CheckFinish(taskId);
}

// Claims are filed by day, then by task id; a day without an entry means nothing was claimed on
// it.
bool SevenDateMissionClientLogic::IsGetReward(int day, int taskId) const {
    const List<int>* claimed = publicData->getMissionRewardDic.Find(day);
    return claimed && claimed->Contains(taskId);
}

// Claims of an activity are filed by the id of the grow row, not by task id as in the calendar. An
// activity without a record counts as unclaimed.
bool SevenDateMissionClientLogic::IsGetActivityReward(Guid actGuid, int id) const {
    const Ref<ActivityMissionItem> item = publicData->allActivityMission.Get(actGuid);
    return item && item->gotRewardGrowIds.Contains(id);
}

Ref<Grow_TableItem> SevenDateMissionClientLogic::CanGetReward(int day, int taskId, std::string_view log) const {
    // An already claimed reward is refused without a log entry, unlike a day still ahead.
    if (IsGetReward(day, taskId))
        return nullptr;
    const double days = GetCreatePlyDays();
    // Day 3 needs a value of at least 3: 2.9 is refused and logged.
    if (days < day) {
        LogError("{0} CanGetReward growTable.m_Days({1}) > CreatePlyDays({2}) ,id={3},taskid={4}", log, day, days, day,
                 taskId);
        return nullptr;
    }
    if (!SevenDateRewardIsOpen() || !CheckFinish(taskId))
        return nullptr;
    // The row is looked up by day and task together, matching the way IsGetReward files the claim.
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    return calendar ? calendar->GetTaskByDayAndTaskId(day, taskId) : nullptr;
}

// Only compares the total with the row's threshold: 40 points against an m_ActiveCount of 50 are
// refused, 50 are enough. Nothing is deducted here.
Ref<Grow_Count_TableItem> SevenDateMissionClientLogic::CanGetIntegralReward(int id, std::string_view log) const {
    if (publicData->getPointRewardList.Contains(id)) {
        LogError("{0} CanGetPointReward already get id={1}", log, id);
        return nullptr;
    }
    const Ref<Grow_Count_TableItem> row = Grow_CountTable::Find(id);
    if (!row) {
        LogError("{0} CanGetPointReward Grow_CountTable==null id={1}", log, id);
        return nullptr;
    }
    if (publicData->sumPoint < row->m_ActiveCount) {
        LogError("{0} CanGetPointReward growItem.m_ActiveCount({1}) > publicData.sumPoint({2}) id={3}", log,
                 row->m_ActiveCount, publicData->sumPoint, id);
        return nullptr;
    }
    return row;
}

Ref<Grow_TableItem> SevenDateMissionClientLogic::CanGetActivityReward(Guid actGuid, int growId,
                                                                      std::string_view log) const {
    // The activity is tested first, so no row is looked up for a closed one.
    if (records::IsClosed(activities(), actGuid)) {
        LogError("{0} ActivityMission CanGetActivityReward failed. activityGuid={1}", log, actGuid);
        return nullptr;
    }
    const Ref<Grow_TableItem> row = GrowTable::Find(growId);
    if (!row) {
        LogError("{0} ActivityMission CanGetActivityReward failed. taskItem == null id:{1}", log, growId);
        return nullptr;
    }
    // A row with m_day below 1 is bound to no day and skips this test. The others are measured
    // against the activity's open days, not the age of the character.
    if (row->m_day >= 1) {
        const double days = GetActivityMissionOpenDays(actGuid);
        if (days < row->m_day) {
            LogError("{0} ActivityMission CanGetActivityReward growTable.m_Days({1}) > CreatePlyDays({2}) ,id={3},"
                     "taskid={4}",
                     log, row->m_day, days, growId, row->m_taskId);
            return nullptr;
        }
    }
    // The claim is tested by row id, the finish by the row's task id; both refusals stay silent.
    if (IsGetActivityReward(actGuid, growId) || !CheckFinish(row->m_taskId))
        return nullptr;
    return row;
}

Ref<Grow_Count_TableItem> SevenDateMissionClientLogic::CanGetActivityIntegralReward(Guid actGuid, int id,
                                                                                    std::string_view log) const {
    if (records::IsClosed(activities(), actGuid)) {
        LogError("{0} CanGetActivityIntegralReward failed. activityGuid={1}", log, actGuid);
        return nullptr;
    }
    const Ref<Grow_Count_TableItem> row = Grow_CountTable::Find(id);
    if (!row) {
        LogError("{0} CanGetActivityIntegralReward Grow_CountTable==null id={1}", log, id);
        return nullptr;
    }
    if (records::IsGetActivityPointReward(*publicData, actGuid, id)) {
        LogError("{0} CanGetActivityIntegralReward already get id={1}", log, id);
        return nullptr;
    }
    // The total belongs to this activity and is not the sumPoint that CanGetIntegralReward reads.
    const int sum = records::GetActivitySumPoint(*publicData, actGuid);
    if (sum >= row->m_ActiveCount)
        return row;
    LogError("{0} CanGetActivityIntegralReward growItem.m_ActiveCount({1}) > sumPoint({2}) id={3}", log,
             row->m_ActiveCount, sum, id);
    return nullptr;
}

// Each lookup feeds the next: the id gives the row, its group gives the player's login track and
// the count for the open test, and the position in the group gives the entry to check.
Ref<SevenDays_TableItem> SevenDateMissionClientLogic::CanGetLoginReward(int id, std::string_view log) const {
    const Ref<SevenDays_TableItem> row = SevenDaysTable::Find(id);
    if (!row) {
        LogError("{0} CanGetLoginReward SevenDaysTable=null,id={1}", log, id);
        return nullptr;
    }
    const Ref<LoginRewardItem> track = records::GetLoginRewardItemByGroup(*publicData, row->m_group);
    if (!track) {
        LogError("{0} CanGetLoginReward LoginRewardIsOpen=false,id={1} loginReward==null", log, id);
        return nullptr;
    }
    const int allCount = records::GetAllCountByGroup(row->m_group);
    if (!LoginRewardIsOpen(*track, allCount)) {
        LogError("{0} CanGetLoginReward LoginRewardIsOpen=false,id({1}) < Value.LoginReward_Total_Days({2})", log, id,
                 allCount);
        return nullptr;
    }
    const int index = LoginIndex(row->m_group, id);
    // Keeps the read below in range: index 3 needs at least four entries in the list, and a
    // negative index is refused too.
    if (index < 0 || index >= track->loginList.Count()) {
        LogError("{0} CanGetLoginReward index={1} id({2}) > publicData.loginList.Count({3})", log, index, id,
                 track->loginList.Count());
        return nullptr;
    }
    if (track->loginList[index]->isGetReward) {
        LogError("{0} CanGetLoginReward isGetReward id={1}", log, id);
        return nullptr;
    }
    return row;
}

// Starts from the activity instead of the row and makes no LoginRewardIsOpen test;
// GetActivityGroup already turns down a closed activity.
Ref<SevenDays_TableItem> SevenDateMissionClientLogic::CanGetLoginReward(Guid actId, int id,
                                                                        std::string_view log) const {
    const int group = GetActivityGroup(actId);
    if (group == -1) {
        LogError("{0} GetLoginActivityReward groupId=-1,id={1},actId={2}", log, id, actId);
        return nullptr;
    }
    const Ref<SevenDays_TableItem> row = SevenDaysTable::Find(id);
    if (!row) {
        LogError("{0} GetLoginActivityReward SevenDaysTable=null,id={1},actId={2}", log, id, actId);
        return nullptr;
    }
    // Without this test, the id of a row from another group could pass as a reward of this
    // activity.
    if (row->m_group != group) {
        LogError("{0} GetLoginActivityReward sevenTable.m_group({1})!= groupId({2}),id={3},actId={4}", log,
                 row->m_group, group, id, actId);
        return nullptr;
    }
    const Ref<LoginRewardItem> track = records::GetLoginRewardItemByGroup(*publicData, actId);
    if (!track) {
        LogError("{0} CanGetLoginReward LoginRewardIsOpen=false,id={1} loginReward==null,actId={2}", log, id, actId);
        return nullptr;
    }
    const int index = LoginIndex(group, id);
    if (index < 0 || index >= track->loginList.Count()) {
        LogError("{0} CanGetLoginReward index={1} id({2}) > publicData.loginList.Count({3}),actId={4}", log, index, id,
                 track->loginList.Count(), actId);
        return nullptr;
    }
    if (track->loginList[index]->isGetReward) {
        LogError("{0} CanGetLoginReward isGetReward id={1},actId={2}", log, id, actId);
        return nullptr;
    }
    return row;
}

// Gives -1 for a missing activity list, no matching activity, a closed one, or one that is not an
// ActivityLogin. CanGetLoginReward takes -1 as a refusal, so it cannot serve as a real group id.
int SevenDateMissionClientLogic::GetActivityGroup(Guid actid) const {
    const activity::IActivityPublicLogic* list = activities();
    if (!list)
        return -1;
    for (const Ref<BaseActivity>& act : list->GetActivitiesByType(ActivityEnum::ActivityLogin, true))
        if (act->guid == actid && !act->IsState(ActivityState::Close)) {
            const Ref<ActivityLogin> login = As<ActivityLogin>(act);
            return login ? login->groupId : -1;
        }
    return -1;
}

// True only when each mission of the day is both finished and claimed; a finished but unclaimed
// one still gives false. A day ahead or without a mission list gives false, an empty list gives
// true.
bool SevenDateMissionClientLogic::AllMissionIsFineshedOfDay(int day) const {
    if (GetCreatePlyDays() < day)
        return false;
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    const List<Ref<Grow_TableItem>>* missions = calendar ? calendar->GetMissionsByDay(day) : nullptr;
    if (!missions)
        return false;
    // Rows with task id -1 are passed over: of -1, 7 and 8, only 7 and 8 must be done.
    for (const Ref<Grow_TableItem>& row : *missions)
        if (row->m_taskId != -1 && (!CheckFinish(row->m_taskId) || !IsGetReward(day, row->m_taskId)))
            return false;
    return true;
}

// Applies the calendar version's rule to one activity and its open days. A closed or unknown
// activity is logged, a day still ahead is not.
bool SevenDateMissionClientLogic::AllMissionIsFineshedOfDay(Guid actGuid, int day) const {
    if (GetActivityMissionOpenDays(actGuid) < day)
        return false;
    const activity::IActivityPublicLogic* list = activities();
    const Ref<BaseActivity> act = list ? list->GetActivityByGuid(actGuid) : nullptr;
    if (!act || act->IsState(ActivityState::Close)) {
        LogError("SevenDateMissionPublicLogic AllMissionIsFineshedOfDay failed. activityGuid={0}", actGuid);
        return false;
    }
    const Ref<ActicityTask> task = TaskOf(*act);
    const List<Ref<Grow_TableItem>>* missions = task ? task->GetMissionsByDay(day) : nullptr;
    if (!missions)
        return false;
    // The claim is tested by m_id here, since IsGetActivityReward looks for row ids, while the
    // finish still goes by task id.
    for (const Ref<Grow_TableItem>& row : *missions)
        if (row->m_taskId != -1 && (!CheckFinish(row->m_taskId) || !IsGetActivityReward(actGuid, row->m_id)))
            return false;
    return true;
}

} // namespace game::seven_day_mission
