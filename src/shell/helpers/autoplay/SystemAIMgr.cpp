/*
 * Keeps the managers of the modes that can play themselves, and answers for them whether one is
 * playing. Windows ask it to start the presses of their node, which then ask IsOpen again as each
 * falls due. Single delayed steps take another path: IsOpen is asked once, when they are
 * scheduled.
 */
#include "shell/helpers/autoplay/SystemAIMgr.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/helpers/autoplay/SystemAIUI.h"

namespace game {

// A kind without a manager counts as not playing. With Oracle stopped and Babel playing, Oracle
// gives false, while Babel and MAX give true.
bool SystemAIMgr::IsOpen(SystemAIEnum aiType) const {
    for (const auto& [type, manager] : dicManagers)
        if ((aiType == type || aiType == SystemAIEnum::MAX) && manager->IsOpen())
            return true;
    return false;
}

// Compares the kind that the manager itself reports, not the key it was registered under. MAX has
// no special meaning here, unlike in IsOpen. A mode already playing is not started again.
void SystemAIMgr::StartAI(SystemAIEnum aiType) {
    for (const Ref<IAIMgr>& manager : dicManagers.Values())
        if (manager->GetSystemAIType() == aiType && !manager->IsOpen())
            manager->StartAI();
}

void SystemAIMgr::CloseAI() {
    for (const Ref<IAIMgr>& manager : dicManagers.Values())
        if (manager->IsOpen())
            manager->CloseAI();
}

void SystemAIMgr::InvokeOperation(const Ref<Node>& node) {
    if (const Ref<SystemAIUI> presses = node->Get<SystemAIUI>())
        presses->InvokeOperation();
    else
        MyLog::LogError("SystemAIMgr InvokeOperation not find systemUi trans=" + node->name());
}

void InvokeAutoPlay(const Ref<Node>& node) {
    if (const Ref<SystemAIMgr> autoPlay = SystemAIMgr::singleton())
        autoPlay->InvokeOperation(node);
}

// When the node already has the component, eventInfo is dropped, so repeated calls do not pile up
// presses.
void SystemAIMgr::AddSystemAIUI(const Ref<Node>& target, SystemAIInfoEvent eventInfo) {
    if (!target->Get<SystemAIUI>())
        target->Add<SystemAIUI>()->AddAIInfoEvent(std::move(eventInfo));
}

void SystemAIMgr::AddSystemAIOperation(SystemAIEnum aiType, Action<> action, float delay) {
    if (IsOpen(aiType))
        TimeMgr::singleton()->AddOnceEvent(delay, std::move(action));
}

void SystemAIMgr::AddSystemAIAction(const Ref<SystemAIAction>& action) {
    // The lambda holds the action object, not its callback, so aiAction is read when the step is
    // due. The kind and the delay are read now, and later changes to them have no effect.
    AddSystemAIOperation(action->aiType, [action] { Invoke(action->aiAction); }, action->aiDelay);
}

} // namespace game
