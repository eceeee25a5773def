#pragma once

// The queries and record operations of the saved block. The server keeps the block; the client changes its copy with
// a login push, an event-track push and after each granted claim, through these.

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/seven_day_mission/Tables.h"
#include "records/seven_day_mission/SevenDateMissionData.h"

namespace game::seven_day_mission::records {

using Datas = SevenDateMissionPublicDatas;

/// Null for an event group.
Ref<LoginRewardItem> GetLoginRewardItemByGroup(const Datas& data, int group);
Ref<LoginRewardItem> GetLoginRewardItemByGroup(const Datas& data, Guid id);
/// The length of a fixed track; 0 for an event group.
int GetAllCountByGroup(int group);
bool IsGetActivityPointReward(const Datas& data, Guid actGuid, int growCountId);
int GetActivitySumPoint(const Datas& data, Guid actGuid);

/// Records `nowTime` when the track is not full and its last date differs.
void AddLoginData(LoginRewardItem& item, int maxDayNum, DateTime nowTime);
/// The day-login push: the seven-day track, the fifteen-day one when open, every event login track not closed.
void AddLoginData(Datas& data, const activity::IActivityPublicLogic* activities, DateTime nowTime);
bool FiftenLoginIsStart(const Datas& data, DateTime nowTime);
bool FiftenLoginIsOpen(const Datas& data, DateTime nowTime);

/// After a granted login claim of a fixed track; false (logged) when the day is not recorded.
bool SetLoginData(Datas& data, int id, DateTime today);
bool SetLoginData(Datas& data, Guid actId, int id, DateTime today);
void AddTask(Datas& data, int day, const Grow_TableItem& task);
/// An unknown or closed activity changes nothing (logged).
void AddActivityTask(Datas& data, const activity::IActivityPublicLogic* activities, Guid activityGuid,
                     const Grow_TableItem& item);
void AddActivityPointReward(Datas& data, const activity::IActivityPublicLogic* activities, Guid activityGuid, int id);

/// The activity's own state is Close, or it is unknown.
bool IsClosed(const activity::IActivityPublicLogic* activities, Guid guid);

} // namespace game::seven_day_mission::records
