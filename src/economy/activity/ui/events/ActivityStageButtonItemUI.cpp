/*
 * Shows or hides its own node by whether the client logic lists any activity for the main scene.
 * That is settled on creation and again on activity changes, and a click leaves the opening of the
 * window to the client logic.
 */
#include "economy/activity/ui/events/ActivityStageButtonItemUI.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "shell/player/Player.h"

namespace game::activity {

void ActivityStageButtonItemUI::Describe(Class<ActivityStageButtonItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Method<&ActivityStageButtonItemUI::OnClick>();
}

void ActivityStageButtonItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    // Needed once here, because the handler added below runs only when a change is raised.
    ResetButtonShowState();
    GetPlayerLogic<IActivityPublicLogic>()->onActivityChangeEvent.Add<&ActivityStageButtonItemUI::OnActivityChangeFunc>(
        this);
}

void ActivityStageButtonItemUI::ResetButtonShowState() {
    node()->SetActive(!GetPlayerLogic<IActivityClientLogic>()->GetAllShowInMainSceneActivities().IsEmpty());
}

void ActivityStageButtonItemUI::OnActivityChangeFunc(const Ref<IActivity>& activity) {
    if (activity && activity->act_state() != ActivityState::Unavailable)
        ResetButtonShowState();
}

void ActivityStageButtonItemUI::OnClick() {
    GetPlayerLogic<IActivityClientLogic>()->OpenGMActivityUI();
}

} // namespace game::activity
