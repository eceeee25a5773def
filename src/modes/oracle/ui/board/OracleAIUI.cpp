#include "modes/oracle/ui/board/OracleAIUI.h"

#include "base/Class.h"
#include "framework/time/TimeMgr.h"

namespace game::oracle {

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
    for (int i = 0; i < clickList.Count(); ++i)
        taskList.Add(TimeMgr::singleton()->AddOnceEvent(clickList[i].operationTime, Bind(this, [this, i] {
                                                            if (i < clickList.Count() && IsOpen())
                                                                clickList[i].clickEvent.Raise();
                                                        })));
}

void OracleAIUI::Clear() {
    for (const Ref<IEventHandle>& task : taskList)
        task->Cancle();
}

} // namespace game::oracle
