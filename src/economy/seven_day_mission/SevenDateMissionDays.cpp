/*
 * Turns dates into day numbers and decides from them, and from the login records, whether the
 * calendar and the login tracks are open. It also holds the lookups of the activity logic and of
 * an activity's mission row that the claims and badges share.
 */
#include "base/Parse.h"
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "framework/time/CalendarDays.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"

namespace game::seven_day_mission {

using activity::ActivityState;
using activity::BaseActivity;

// Empty and unparsable text both give nullopt, so a real 0 stays distinct from missing data.
std::optional<int> DataNumber(const activity::IActivity& act) {
    int number = 0;
    const NullableString text = act.act_data();
    if (text.empty() || !TryParseInt(text.c_str(), number))
        return std::nullopt;
    return number;
}

DateTime SevenDateMissionClientLogic::Today() {
    // The time of day is dropped, so comparisons with this value go by whole days.
    return TimeMgr::singleton()->Now().date();
}

double SevenDateMissionClientLogic::GetCreatePlyDays() const {
    return ply()->CreateDayNumber();
}

double SevenDateMissionClientLogic::GetActivityMissionOpenDays(Guid actGuid) const {
    const activity::IActivityPublicLogic* list = activities();
    const Ref<BaseActivity> act = list ? list->GetActivityByGuid(actGuid) : nullptr;
    if (!act || act->IsState(ActivityState::Close)) {
        LogError("SevenDateMissionPublicLogic GetActivityMissionOpenDays failed. activityGuid={0}", actGuid);
        // With -1, a check such as day <= today fails for days counted from 1, so no mission day
        // of a missing or closed activity appears reached.
        return -1;
    }
    return DayNumber(act->startTime, TimeMgr::singleton()->Now());
}

bool SevenDateMissionClientLogic::SevenDateRewardIsOpen() const {
    // The last day is included: with a total of 7, day 7 is open and day 8 is closed.
    return GetCreatePlyDays() <= Value::Get().Mission_Total_Days;
}

bool SevenDateMissionClientLogic::SevenLoginIsOpen() const {
    return LoginRewardIsOpen(*publicData->sevenDayLoginReward, Value::SevenLoginReward_Total_Days());
}

bool SevenDateMissionClientLogic::LoginRewardIsOpen(const LoginRewardItem& loginReward, int allCount) const {
    if (loginReward.loginList.Count() < allCount)
        return true;
    for (const Ref<LoginItemData>& day : loginReward.loginList)
        if (!day->isGetReward)
            return true;
    // With all days present and claimed, the track stays open for the rest of the day of the last
    // claim. A last fetch on the 5th keeps it open on the 5th and closes it on the 6th.
    return loginReward.lastFetchDateTime >= Today();
}

Ref<activity::IActivityClientLogic> SevenDateMissionClientLogic::activityLogic() const {
    return FindPlayerLogic<activity::IActivityClientLogic>();
}

activity::IActivityPublicLogic* SevenDateMissionClientLogic::activities() const {
    // The activity logic lives as long as the player, which outlives this call.
    const Ref<activity::IActivityPublicLogic> list = FindPlayerLogic<activity::IActivityPublicLogic>();
    return list.get();
}

Ref<ActicityTask> SevenDateMissionClientLogic::TaskOf(const BaseActivity& act) const {
    const std::optional<int> row = DataNumber(act);
    return row ? FindActicityTask(*row) : nullptr;
}

} // namespace game::seven_day_mission
