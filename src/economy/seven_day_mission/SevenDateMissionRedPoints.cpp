/*
 * Registers the badges of the feature and supplies the functions that count them.
 * RegisterRedPoints, called from Load, ties each badge or child id to a lambda, and the lambdas
 * call the Has functions below. These read the mission tables, the task states and publicData at
 * the time of the call, so a granted claim changes their next result without a new registration.
 * Results are 1 or 0, not a number of rewards.
 */
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"

namespace game::seven_day_mission {

using activity::ActivityEnum;
using activity::ActivityState;
using activity::BaseActivity;

namespace {

constexpr int CalendarDays = 7;

} // namespace

void SevenDateMissionClientLogic::RegisterRedPoints() {
    const Ref<RedPointManager> points = RedPointManager::singleton();
    if (!points)
        return;
    // Looked up at each evaluation, so a system that opens during the session is noticed without
    // registering the badge again.
    const auto isOpen = [this](int system) {
        return GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(system);
    };
    points->AddRedData(PointType::SevenDateMission, this, [this, isOpen] {
        return isOpen(Value::SevenDateMissionSystemOpenID) && HasNeedGetRewardDay() ? 1 : 0;
    });
    points->AddRedData(PointType::SevenDateLogin, this, [this, isOpen] {
        return isOpen(Value::SevenDateLoginSystemOpenID) && HasLoginReward(ActivityEnum::SevenDateLogin, Guid()) ? 1
                                                                                                                 : 0;
    });
    points->AddRedData(PointType::FifteenLogin, this,
                       [this] { return HasLoginReward(ActivityEnum::FifteenLogin, Guid()) ? 1 : 0; });
    // Child ids equal the day numbers, starting at 1, and each child answers for its own day only.
    for (int day = 1; day <= CalendarDays; ++day)
        points->AddRedChildData(PointType::SevenDateMission, day, false, this,
                                [this, day] { return HasNeedGetRewardDayById(day); });

    // The two event mission parents count nothing themselves; the children added below do the
    // counting.
    points->AddRedData(PointType::ActivityMission, this, [] { return 0; });
    points->AddConnectEvent(PointType::ActivityBtn, PointType::ActivityMission);
    points->AddRedData(PointType::ActivityMissionDay, this, [] { return 0; });
    if (const Ref<ActicityTaskTable> tracks = ActicityTaskTable::singleton())
        for (const Ref<ActicityTaskItem>& row : tracks->items()) {
            const int rowId = row->m_id;
            // This row is the creation calendar, which already has its own badge and day children
            // above.
            if (rowId == Value::SevenMissionId)
                continue;
            // The child id is the row id, which RegActivityRed also sets on the tab's anchor; the
            // two must stay equal for the tab to show its own track.
            points->AddRedChildData(PointType::ActivityMission, rowId, false, this,
                                    [this, rowId] { return ActivityMissionHasRewardOfRow(rowId); });
            const Ref<ActicityTask> task = tracks->GetActicityTaskById(rowId);
            if (!task || !task->isManyDayMission)
                continue;
            // Row and day are packed into one id. If RedScale were 100, row 3 on day 2 would give
            // 302. Ids stay distinct only while maxDay is below RedScale.
            for (int day = 1; day <= task->maxDay; ++day)
                points->AddRedChildData(PointType::ActivityMissionDay, day + rowId * Value::RedScale, false, this,
                                        [this, rowId, day] { return ActivityMissionHasRewardByRowDay(rowId, day); });
        }
    // The handler captures no this and asks for the singleton when it is called, so it does
    // nothing if the logic no longer exists by then.
    if (const Ref<activity::IActivityClientLogic> logic = activityLogic())
        logic->RegisterActivityRedPoint(ActivityEnum::ActivityMission,
                                        [](const Ref<Node>& button, const Ref<activity::IActivity>& act) {
                                            if (const Ref<SevenDateMissionClientLogic> self = singleton())
                                                self->RegActivityRed(button, act);
                                        });
}

void SevenDateMissionClientLogic::RegActivityRed(const Ref<Node>& button, const Ref<activity::IActivity>& act) {
    if (!button || !act)
        return;
    const Ref<RedPointParentID> anchor = button->Add<RedPointParentID>();
    anchor->SetPointType(PointType::ActivityMission);
    // Without a numeric row the anchor keeps its type but gets no id.
    if (const std::optional<int> row = DataNumber(*act))
        anchor->SetID(*row);
}

// Looks for one finished, unclaimed mission among the days reached so far. Points milestones are
// not considered.
bool SevenDateMissionClientLogic::HasNeedGetRewardDay() const {
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    if (!calendar || !calendar->manyDayMission)
        return false;
    const double today = GetCreatePlyDays();
    for (const auto& [day, missions] : *calendar->manyDayMission) {
        // Later days are skipped rather than ending the loop, so the result doesn't depend on the
        // order of the map.
        if (day > today)
            continue;
        // A task id of -1 marks a row without a task and can't be claimed. Calendar claims are
        // recorded by day and task id, while event claims are recorded by guid and row id.
        for (const Ref<Grow_TableItem>& row : missions)
            if (row->m_taskId != -1 && CheckFinish(row->m_taskId) && !IsGetReward(day, row->m_taskId))
                return true;
    }
    return false;
}

int SevenDateMissionClientLogic::HasNeedGetRewardDayById(int day) const {
    // A day not yet reached shows nothing even if its tasks are finished: on day 2, the child for
    // day 3 gives 0.
    if (GetCreatePlyDays() < day)
        return 0;
    const Ref<ActicityTask> calendar = FindActicityTask(Value::SevenMissionId);
    const List<Ref<Grow_TableItem>>* missions = calendar ? calendar->GetMissionsByDay(day) : nullptr;
    if (!missions)
        return 0;
    for (const Ref<Grow_TableItem>& row : *missions)
        if (row->m_taskId != -1 && CheckFinish(row->m_taskId) && !IsGetReward(day, row->m_taskId))
            return 1;
    return 0;
}

// True for an unclaimed points milestone that has been reached, or else for a finished, unclaimed
// mission. Milestones come first because they don't depend on the day.
bool SevenDateMissionClientLogic::ActivityMissionHasReward(const BaseActivity& act) const {
    const Ref<ActicityTask> task = TaskOf(act);
    if (!task)
        return false;
    const int sum = records::GetActivitySumPoint(*publicData, act.guid);
    // Reaching the count exactly is enough: a milestone at 40 is due with a sum of 40.
    for (const Ref<Grow_Count_TableItem>& milestone : task->growCountItems)
        if (milestone->m_ActiveCount <= sum &&
            !records::IsGetActivityPointReward(*publicData, act.guid, milestone->m_Id))
            return true;
    const auto anyOpen = [&](const List<Ref<Grow_TableItem>>& missions) {
        for (const Ref<Grow_TableItem>& row : missions)
            if (row->m_taskId != -1 && CheckFinish(row->m_taskId) && !IsGetActivityReward(act.guid, row->m_id))
                return true;
        return false;
    };
    if (task->isManyDayMission) {
        // If the activity can't be found or is closed this is -1, and no day passes the test
        // below.
        const double today = GetActivityMissionOpenDays(act.guid);
        for (const auto& [day, missions] : *task->manyDayMission)
            if (day <= today && anyOpen(missions))
                return true;
        return false;
    }
    return anyOpen(task->oneDayMission);
}

int SevenDateMissionClientLogic::ActivityMissionHasRewardOfRow(int rowId) const {
    const activity::IActivityPublicLogic* list = activities();
    if (!list)
        return 0;
    for (const Ref<BaseActivity>& act : list->GetActivitiesByType(ActivityEnum::ActivityMission, true)) {
        // A nullopt differs from any row id, so activities whose data isn't a number are skipped
        // here.
        if (act->IsState(ActivityState::Close) || DataNumber(*act) != rowId)
            continue;
        return ActivityMissionHasReward(*act) ? 1 : 0;
    }
    return 0;
}

bool SevenDateMissionClientLogic::ActivityMissionHasRewardByDay(Guid actGuid, int day) const {
    const activity::IActivityPublicLogic* list = activities();
    const Ref<BaseActivity> act = list ? list->GetActivityByGuid(actGuid) : nullptr;
    // The closed test stands before GetActivityMissionOpenDays because that method logs an error
    // for a missing or closed activity.
    if (!act || act->IsState(ActivityState::Close) || GetActivityMissionOpenDays(actGuid) < day)
        return false;
    const Ref<ActicityTask> task = TaskOf(*act);
    const List<Ref<Grow_TableItem>>* missions = task ? task->GetMissionsByDay(day) : nullptr;
    if (!missions)
        return false;
    for (const Ref<Grow_TableItem>& row : *missions)
        if (row->m_taskId != -1 && CheckFinish(row->m_taskId) && !IsGetActivityReward(actGuid, row->m_id))
            return true;
    return false;
}

int SevenDateMissionClientLogic::ActivityMissionHasRewardByRowDay(int rowId, int day) const {
    const activity::IActivityPublicLogic* list = activities();
    const Ref<ActicityTask> task = FindActicityTask(rowId);
    // Tracks of a single day have no day children, so they give 0 here and are counted by
    // ActivityMissionHasRewardOfRow instead.
    if (!list || !task || !task->isManyDayMission)
        return 0;
    // The first matching activity settles the answer, even when it has nothing to claim and
    // another one of the same row follows.
    for (const Ref<BaseActivity>& act : list->GetActivitiesByType(ActivityEnum::ActivityMission, true))
        if (!act->IsState(ActivityState::Close) && DataNumber(*act) == rowId)
            return ActivityMissionHasRewardByDay(act->guid, day) ? 1 : 0;
    return 0;
}

// The type chooses the track, and the guid matters only for event logins. An entry in the list
// that isn't claimed yet counts as a reward, so an empty track gives false.
bool SevenDateMissionClientLogic::HasLoginReward(ActivityEnum type, Guid guid) const {
    Ref<LoginRewardItem> track;
    if (type == ActivityEnum::FifteenLogin) {
        if (!records::FiftenLoginIsOpen(*publicData, Today()))
            return false;
        track = publicData->fiftenDayLoginReward;
    } else if (type == ActivityEnum::SevenDateLogin) {
        if (!SevenLoginIsOpen())
            return false;
        track = publicData->sevenDayLoginReward;
    } else {
        // An unknown guid gives no track here and is answered with false below, without the error
        // that GetLoginRewardState logs.
        track = publicData->allActivity.Get(guid);
    }
    if (!track)
        return false;
    for (const Ref<LoginItemData>& day : track->loginList)
        if (!day->isGetReward)
            return true;
    return false;
}

} // namespace game::seven_day_mission
