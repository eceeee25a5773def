/*
 * Describes a press as data and starts the presses of a node through whichever component on it
 * implements IOracleAIUI.
 */
#include "shell/helpers/autoplay/OracleAIMgr.h"

#include "base/Class.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

namespace game {

void OracleAIInfoEvent::Describe(Class<OracleAIInfoEvent>& c) {
    c.Field<&OracleAIInfoEvent::clickEvent>();
    c.Field<&OracleAIInfoEvent::operationTime>();
}

// Does not ask IsOpen, so the request reaches the component whether or not the oracle mode is
// playing.
void OracleAIMgr::InvokeOperation(const Ref<Node>& node) {
    if (const Ref<IOracleAIUI> presses = node->Get<IOracleAIUI>())
        presses->InvokeOperation();
    else
        MyLog::LogError("OracleAIMgr InvokeOperation not find OracleAIUI trans=" + node->name());
}

} // namespace game
