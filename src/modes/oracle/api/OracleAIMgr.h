#pragma once

// The board's automatic play: its switch, and the presses of the windows it passes through. A window that takes part
// carries an OracleAIUI in its layout; the talk option window hands itself to the manager when it becomes the top one.

#include "base/Event.h"
#include "engine/scene/Node.h"
#include "framework/Singleton.h"
#include "framework/log/MyLog.h"

#include <functional>

namespace game::oracle {

/// One press of the board: after how many seconds, and the handlers it calls.
struct OracleAIInfoEvent {
    static void Describe(Class<OracleAIInfoEvent>& c);

    Event<> clickEvent;
    float operationTime = 0.5f;
};

/// The board's component that presses the buttons of a window.
class IOracleAIUI {
public:
    virtual ~IOracleAIUI() = default;
    virtual void InvokeOperation() = 0;
};

/// The board's own switch for automatic play. Its plugin makes it.
class OracleAIMgr : public Singleton<OracleAIMgr> {
public:
    /// Schedules the presses of the node's component; a node without one is logged.
    void InvokeOperation(const Ref<Node>& node) {
        if (const Ref<IOracleAIUI> presses = node->Get<IOracleAIUI>())
            presses->InvokeOperation();
        else
            MyLog::LogError("OracleAIMgr InvokeOperation not find OracleAIUI trans=" + node->name());
    }

    /// While this is not set, nothing is pressed.
    std::function<bool()> IsOpen;
};

} // namespace game::oracle
