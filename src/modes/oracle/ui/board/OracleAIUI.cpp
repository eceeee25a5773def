/*
 * Schedules a window's timed clicks while automatic play is on: InvokeOperation passes clickList
 * to the scheduler together with taskList, and Clear cancels the pending presses through that same
 * list.
 */
#include "modes/oracle/ui/board/OracleAIUI.h"

#include "base/Class.h"
#include "shell/helpers/autoplay/TimedPresses.h"

namespace game::oracle {

void OracleAIInfoEvent::Describe(Class<OracleAIInfoEvent>& c) {
    c.Field<&OracleAIInfoEvent::clickEvent>();
    c.Field<&OracleAIInfoEvent::operationTime>();
}

void OracleAIUI::Describe(Class<OracleAIUI>& c) {
    c.Base<Component>();
    c.Implements<IOracleAIUI>();
    c.Field<&OracleAIUI::clickList>();
}

bool OracleAIUI::IsOpen() {
    const Ref<OracleAIMgr> manager = OracleAIMgr::singleton();
    return manager && manager->IsOpen && manager->IsOpen();
}

void OracleAIUI::InvokeOperation() {
    if (!IsOpen())
        return;
    SchedulePresses(this, clickList, taskList, [](const OracleAIInfoEvent& info) {
        // Asked again when a press comes due, as automatic play may have been switched off during
        // the delay.
        if (IsOpen())
            info.clickEvent.Raise();
    });
}

void OracleAIUI::Clear() {
    CancelPresses(taskList);
}

} // namespace game::oracle
