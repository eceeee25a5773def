#pragma once

#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"

namespace game::seven_day_mission {

/// An activity that rewards logging in.
class ActivityLogin : public activity::BaseActivity {
public:
    static void Describe(Class<ActivityLogin>& c);

    /// Also copies the group when the source rewards logging in too.
    void Clone(const activity::BaseActivity& source) override;

    int groupId = 0;
};

/// The stored form of ActivityLogin.
class DBActivityLogin : public activity::DBActivity {
public:
    static void Describe(Class<DBActivityLogin>& c);

    int groupId = 0;
};

/// An activity that sets missions.
class ActivityMission : public activity::BaseActivity {
public:
    static void Describe(Class<ActivityMission>& c);
};

/// The stored form of ActivityMission.
class DBActivityMission : public activity::DBActivity {
public:
    static void Describe(Class<DBActivityMission>& c);
};

} // namespace game::seven_day_mission
