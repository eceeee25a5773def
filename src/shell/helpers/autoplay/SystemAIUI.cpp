/*
 * Runs a window's list of timed presses during automatic play. InvokeOperation turns the list into
 * timer events, whose handles collect in taskList, and each event ends in Press, which raises the
 * handlers only if its kind is playing. Clear cancels through the same handles.
 */
#include "shell/helpers/autoplay/SystemAIUI.h"

#include "base/Class.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "shell/helpers/autoplay/TimedPresses.h"

namespace game {

void SystemAIInfoEvent::Describe(Class<SystemAIInfoEvent>& c) {
    c.Field<&SystemAIInfoEvent::aiType>();
    c.Field<&SystemAIInfoEvent::clickEvent>();
    c.Field<&SystemAIInfoEvent::operationTime>();
}

void SystemAIUI::Describe(Class<SystemAIUI>& c) {
    c.Base<Component>();
    c.Field<&SystemAIUI::clickList>();
}

void SystemAIScript::Describe(Class<SystemAIScript>& c) {
    c.Base<Component>();
    c.Method<&SystemAIScript::CloseAI>();
}

// Delays all count from this call, not from the press before: 0.5 and 2 fire after 0.5 and 2
// seconds. A second call schedules the whole list again.
void SystemAIUI::InvokeOperation() {
    SchedulePresses(this, clickList, taskList, [this](const SystemAIInfoEvent& info) { Press(info); });
}

// A press that falls due while its kind is not playing is dropped, not postponed. One whose aiType
// is MAX fires while any mode plays.
void SystemAIUI::Press(const SystemAIInfoEvent& info) {
    const Ref<SystemAIMgr> switchboard = SystemAIMgr::singleton();
    if (!switchboard || !switchboard->IsOpen(info.aiType))
        return;
    MyLog::LogDebug("SystemAI trigger:aitype = {0},ui is {1}", info.aiType, node()->name());
    info.clickEvent.Raise();
}

void SystemAIUI::Clear() {
    // The cancelled handles stay in the list, as the oracle board's do.
    CancelPresses(taskList);
}

} // namespace game
