#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/Enums.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::activity {

/// The player's own state of one activity.
class DBPlayerBaseActData : public Object {
public:
    static void Describe(Class<DBPlayerBaseActData>& c);

    Guid guid;
    ActivityState state = ActivityState::Unavailable;
    bool isClose = false;
    int actTime = 0;
};

/// An activity together with the player's state of it.
class ActivityData : public Object {
public:
    static void Describe(Class<ActivityData>& c);

    Ref<BaseActivity> curActivity;
    Ref<DBPlayerBaseActData> dbPlayerData;
};

/// One activity as the client keeps it: the activity's own state is in `curActivity`, the player's in `dbPlayerData`.
class RunTimeActivity : public Object {
public:
    RunTimeActivity(Ref<BaseActivity> activity, Ref<DBPlayerBaseActData> playerData)
        : curActivity(std::move(activity)), dbPlayerData(std::move(playerData)) {}

    ActivityState state() const { return dbPlayerData->state; }
    bool UpdateData(ActivityState other) {
        dbPlayerData->state = other;
        return true;
    }

    Ref<BaseActivity> curActivity;
    Ref<DBPlayerBaseActData> dbPlayerData;
};

/// All activities of the player.
class AllActivityData : public Object {
public:
    static void Describe(Class<AllActivityData>& c);

    Dict<Guid, Ref<ActivityData>> allActivityData;
};

/// The outcome of an operation on an activity.
class OperActivityResult : public Object {
public:
    static void Describe(Class<OperActivityResult>& c);

    bool result = false;
    NullableString errorCodeStringID;
};

/// The saved activities.
class ActivityPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<ActivityPublicDatas>& c);

    Dict<Guid, Ref<BaseActivity>> mActivities;
};

/// The player's saved state of each activity.
class ActivityPublicDatasV2 : public PlayerLogicDataBase {
public:
    static void Describe(Class<ActivityPublicDatasV2>& c);

    Dict<Guid, Ref<DBPlayerBaseActData>> plydbActivities;
};

} // namespace game::activity
