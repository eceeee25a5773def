/*
 * Reads and changes the saved block of login days, claimed missions and points. A login push goes
 * through AddLoginData, which appends days to the tracks. A granted claim goes through
 * SetLoginData, AddTask, AddActivityTask or AddActivityPointReward, which mark it and, for
 * missions, add its points. Track lengths and day indexes follow the row count and id order of the
 * login table. The fifteen-day track takes days only after the seven-day one is full.
 */
#include "economy/seven_day_mission/SevenDateRecords.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "records/seven_day_mission/Activities.h"

namespace game::seven_day_mission::records {

using activity::ActivityEnum;
using activity::ActivityState;
using activity::BaseActivity;

// Null activities and an unknown guid both count as closed, so callers need no check of their own.
bool IsClosed(const activity::IActivityPublicLogic* activities, Guid guid) {
    const Ref<BaseActivity> act = activities ? activities->GetActivityByGuid(guid) : nullptr;
    return !act || act->IsState(ActivityState::Close);
}

Ref<LoginRewardItem> GetLoginRewardItemByGroup(const Datas& data, int group) {
    if (group == Value::SevenLoginGroupId)
        return data.sevenDayLoginReward;
    if (group == Value::FiftenLoginGroupId)
        return data.fiftenDayLoginReward;
    return nullptr;
}

Ref<LoginRewardItem> GetLoginRewardItemByGroup(const Datas& data, Guid id) {
    return data.allActivity.Get(id);
}

int GetAllCountByGroup(int group) {
    if (group == Value::SevenLoginGroupId)
        return Value::SevenLoginReward_Total_Days();
    if (group == Value::FiftenLoginGroupId)
        return Value::FiftenLoginReward_Total_Days();
    return 0;
}

bool IsGetActivityPointReward(const Datas& data, Guid actGuid, int growCountId) {
    const Ref<ActivityMissionItem> item = data.allActivityMission.Get(actGuid);
    return item && item->getPointRewardList.Contains(growCountId);
}

int GetActivitySumPoint(const Datas& data, Guid actGuid) {
    const Ref<ActivityMissionItem> item = data.allActivityMission.Get(actGuid);
    return item ? item->sumPoint : 0;
}

// Entries are logins in order, not calendar days: a missed date leaves no gap. With a maximum of
// 0, as when the login table is absent, nothing is recorded.
void AddLoginData(LoginRewardItem& item, int maxDayNum, DateTime nowTime) {
    if (item.loginList.Count() >= maxDayNum)
        return;
    // The whole value is compared, so a repeated push of one day adds nothing provided it passes
    // the same nowTime.
    if (!item.loginList.IsEmpty() && item.loginList.Last() && item.loginList.Last()->loginDateTime == nowTime)
        return;
    const auto day = New<LoginItemData>();
    day->loginDateTime = nowTime;
    item.loginList.Add(day);
}

bool FiftenLoginIsStart(const Datas& data, DateTime nowTime) {
    const LoginRewardItem& seven = *data.sevenDayLoginReward;
    // The empty test matters when the table gives 0 days: 0 < 0 is false, and Last() below would
    // then be read from an empty list.
    if (seven.loginList.IsEmpty() || seven.loginList.Count() < Value::SevenLoginReward_Total_Days())
        return false;
    // Strictly later: on the date that fills the seven-day track this is still false, so one push
    // never adds a day to both tracks.
    return nowTime > seven.loginList.Last()->loginDateTime;
}

bool FiftenLoginIsOpen(const Datas& data, DateTime nowTime) {
    if (!FiftenLoginIsStart(data, nowTime))
        return false;
    const LoginRewardItem& fifteen = *data.fiftenDayLoginReward;
    if (fifteen.loginList.Count() < Value::FiftenLoginReward_Total_Days())
        return true;
    for (const Ref<LoginItemData>& day : fifteen.loginList)
        if (!day->isGetReward)
            return true;
    // Everything is recorded and claimed by now. MarkClaimed stores a bare date, so after a last
    // claim on 20 May a nowTime of 20 May 00:00 keeps the track open and 21 May closes it.
    return fifteen.lastFetchDateTime >= nowTime;
}

void AddLoginData(Datas& data, const activity::IActivityPublicLogic* activities, DateTime nowTime) {
    AddLoginData(*data.sevenDayLoginReward, Value::SevenLoginReward_Total_Days(), nowTime);
    if (FiftenLoginIsOpen(data, nowTime))
        AddLoginData(*data.fiftenDayLoginReward, Value::FiftenLoginReward_Total_Days(), nowTime);
    if (!activities)
        return;
    for (const Ref<BaseActivity>& act : activities->GetActivitiesByType(ActivityEnum::ActivityLogin, true)) {
        if (act->IsState(ActivityState::Close))
            continue;
        const Ref<ActivityLogin> login = As<ActivityLogin>(act);
        if (!login) {
            MyLog::LogError(Format("SevenDateMission AddLoginData as ActivityLogin=null,id={0}", act->guid));
            continue;
        }
        // The reference is the dictionary's own slot, so filling it stores the new track in the
        // block.
        Ref<LoginRewardItem>& track = data.allActivity.GetOrAdd(login->guid);
        if (!track)
            track = New<LoginRewardItem>();
        AddLoginData(*track, LoginRows(login->groupId).Count(), nowTime);
    }
}

namespace {

/// The row of a login day; a missing one is logged.
Ref<SevenDays_TableItem> LoginRow(int id) {
    const Ref<SevenDays_TableItem> row = SevenDaysTable::Find(id);
    if (!row)
        MyLog::LogError(Format("SevenDateMission SetLoginData SevenDaysTable=null,id={0}", id));
    return row;
}

/// Marks the row's day claimed today; a day beyond the track's list is logged.
bool MarkClaimed(LoginRewardItem& track, const SevenDays_TableItem& row, int id, DateTime today) {
    // The row's place in its group picks the recorded login. With ids 11, 12 and 13 in the group,
    // id 12 gives 1, the second login, and needs two entries in the list; a row not found gives
    // -1.
    const int index = LoginIndex(row.m_group, id);
    if (index < 0 || index >= track.loginList.Count()) {
        MyLog::LogError(Format("SevenDateMission SetLoginData id={0},index={1},loginList.Count={2}", id, index,
                               track.loginList.Count()));
        return false;
    }
    track.loginList[index]->isGetReward = true;
    track.lastFetchDateTime = today.date();
    return true;
}

} // namespace

bool SetLoginData(Datas& data, int id, DateTime today) {
    const Ref<SevenDays_TableItem> row = LoginRow(id);
    if (!row)
        return false;
    const Ref<LoginRewardItem> track = GetLoginRewardItemByGroup(data, row->m_group);
    if (!track) {
        MyLog::LogError(Format("SevenDateMission SetLoginData reward=null,id={0} m_group={1}", id, row->m_group));
        return false;
    }
    return MarkClaimed(*track, *row, id, today);
}

// The track comes from the activity but the index from the row's own group, so id must belong to
// that activity's login group.
bool SetLoginData(Datas& data, Guid actId, int id, DateTime today) {
    const Ref<SevenDays_TableItem> row = LoginRow(id);
    if (!row)
        return false;
    const Ref<LoginRewardItem> track = GetLoginRewardItemByGroup(data, actId);
    if (!track) {
        MyLog::LogError(
            Format("SevenDateMission SetLoginData reward=null,id={0} m_group={1} actId={2}", id, row->m_group, actId));
        return false;
    }
    return MarkClaimed(*track, *row, id, today);
}

// Points are added on each call, so call it once for each granted claim.
void AddTask(Datas& data, int day, const Grow_TableItem& task) {
    data.getMissionRewardDic.GetOrAdd(day).Add(task.m_taskId);
    data.sumPoint += task.m_integral;
}

void AddActivityTask(Datas& data, const activity::IActivityPublicLogic* activities, Guid activityGuid,
                     const Grow_TableItem& item) {
    if (IsClosed(activities, activityGuid)) {
        MyLog::LogError(Format("ActivityMission AddActivityTask failed. activityGuid={0}", activityGuid));
        return;
    }
    // The entry is made with the first claimed mission; AddActivityPointReward makes none and
    // refuses without it.
    Ref<ActivityMissionItem>& entry = data.allActivityMission.GetOrAdd(activityGuid);
    if (!entry)
        entry = New<ActivityMissionItem>();
    entry->gotRewardGrowIds.Add(item.m_id);
    entry->sumPoint += item.m_integral;
}

void AddActivityPointReward(Datas& data, const activity::IActivityPublicLogic* activities, Guid activityGuid, int id) {
    const Ref<ActivityMissionItem> entry = data.allActivityMission.Get(activityGuid);
    if (IsClosed(activities, activityGuid) || !entry) {
        MyLog::LogError(Format("ActivityMission AddActivityPointReward failed. activityGuid={0}", activityGuid));
        return;
    }
    entry->getPointRewardList.Add(id);
}

} // namespace game::seven_day_mission::records
