#pragma once

// What every activity panel is opened with, and the base of the panels that redraw when the server moves their own
// activity to another state:
//
//     class GrowFundUI final : public ActivityComplexChildWidget {
//         void CreateImpl(const Ref<ComplexChildData>& data) override {
//             ActivityComplexChildWidget::CreateImpl(data);
//             fund = As<GrowFundActivity>(mAct);
//             Show();
//         }
//         void RefreshActivity() override { Show(); }
//     };

#include "economy/activity/api/IActivityClientLogic.h"
#include "shell/player/Player.h"
#include "ui/windows/ComplexView.h"

namespace game::activity {

class UIActivityData final : public ComplexChildData {
public:
    explicit UIActivityData(Ref<BaseActivity> activity = nullptr) : activity(std::move(activity)) {}

    Ref<BaseActivity> activity;
};

class ActivityComplexChildWidget : public ComplexChildWidget {
public:
    static void Describe(Class<ActivityComplexChildWidget>& c) { c.Base<ComplexChildWidget>(); }

    /// Keeps the activity of a UIActivityData and follows its state pushes; other data keeps nothing.
    void CreateImpl(const Ref<ComplexChildData>& data) override {
        ComplexChildWidget::CreateImpl(data);
        const Ref<UIActivityData> activityData = As<UIActivityData>(data);
        if (!activityData)
            return;
        mAct = activityData->activity;
        GetPlayerLogic<IActivityClientLogic>()
            ->onActivityChangeStateEvent.Add<&ActivityComplexChildWidget::ActivityChange>(this);
    }

    /// A state push for this panel's own activity redraws it.
    void ActivityChange(const Ref<BaseActivity>& activity) {
        if (mAct && activity && mAct->act_guid() == activity->act_guid())
            RefreshActivity();
    }

    void StartDestory() override {
        ComplexChildWidget::StartDestory();
        // Also runs while a relogin tears the player down.
        if (const Ref<IActivityClientLogic> logic = FindPlayerLogic<IActivityClientLogic>())
            logic->onActivityChangeStateEvent.Remove<&ActivityComplexChildWidget::ActivityChange>(this);
    }

protected:
    /// Redraws the panel; the base does nothing.
    virtual void RefreshActivity() {}

    Ref<IActivity> mAct;
};

} // namespace game::activity
