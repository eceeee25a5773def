#include "economy/activity/ui/events/ActivityStageButtonItemUI.h"

#include "economy/activity/ActivityClientLogic.h"

namespace game::activity {

void ActivityStageButtonItemUI::Describe(Class<ActivityStageButtonItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Method<&ActivityStageButtonItemUI::OnClick>();
}

void ActivityStageButtonItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    ResetButtonShowState();
    if (const auto logic = ActivityClientLogic::singleton())
        logic->onActivityChangeEvent.Add<&ActivityStageButtonItemUI::OnActivityChangeFunc>(this);
}

void ActivityStageButtonItemUI::OnDestroy() {
    UIItemWidget::OnDestroy();
    if (const auto logic = ActivityClientLogic::singleton())
        logic->onActivityChangeEvent.Remove<&ActivityStageButtonItemUI::OnActivityChangeFunc>(this);
}

void ActivityStageButtonItemUI::ResetButtonShowState() {
    const auto logic = ActivityClientLogic::singleton();
    node()->SetActive(logic && !logic->GetAllShowInMainSceneActivities().IsEmpty());
}

void ActivityStageButtonItemUI::OnActivityChangeFunc(const Ref<IActivity>& activity) {
    if (activity && activity->act_state() != ActivityState::Unavailable)
        ResetButtonShowState();
}

void ActivityStageButtonItemUI::OnClick() {
    if (const auto logic = ActivityClientLogic::singleton())
        logic->OpenGMActivityUI();
}

} // namespace game::activity
