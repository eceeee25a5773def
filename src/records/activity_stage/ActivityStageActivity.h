#pragma once

#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"

namespace game::activity_stage {

/// An activity that opens a series of stages.
class ActivityStageActivity : public activity::BaseActivity {
public:
    static void Describe(Class<ActivityStageActivity>& c);

    void Clone(const activity::BaseActivity& source) override;

    int activityStageID = 0;
};

/// The stored form of ActivityStageActivity.
class DBActivityStage : public activity::DBActivity {
public:
    static void Describe(Class<DBActivityStage>& c);

    int activityStageID = 0;
};

} // namespace game::activity_stage
