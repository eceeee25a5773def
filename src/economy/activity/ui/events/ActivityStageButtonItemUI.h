#pragma once

#include "records/activity/IActivity.h"
#include "ui/core/UIItemWidget.h"

namespace game::activity {

/// The hub's way into the event window, shown while there is an event to list.
class ActivityStageButtonItemUI final : public UIItemWidget {
public:
    static void Describe(Class<ActivityStageButtonItemUI>& c);

    void ResetButtonShowState();
    void OnActivityChangeFunc(const Ref<IActivity>& activity);
    void OnClick();

private:
    void OnCreate() override;
};

} // namespace game::activity
