#pragma once

#include "ui/windows/WindowData.h"

namespace game::activity_stage {

/// The chapter of stages that an activity holds open.
constexpr const char* ActivityStageUIName = "ActivityStageUI";
/// What a sweep gave.
constexpr const char* ActivityStageRewardUIName = "ActivityStageRewardUI";

/// A jump link fills the chapter from its first value.
struct ActivityStageUIData final : WindowData {
    static void Describe(Class<ActivityStageUIData>& c) {
        c.Base<WindowData>();
        c.Field<&ActivityStageUIData::activityStageID>();
    }
    void CollectMembers(WindowMembers& m) override { m.Add(activityStageID, 1).Tab(0); }

    int activityStageID = 0;
};

} // namespace game::activity_stage
