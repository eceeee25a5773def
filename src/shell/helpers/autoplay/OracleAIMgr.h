#pragma once

#include "base/Event.h"
#include "framework/Singleton.h"

namespace game {

class Node;

/// One press of the oracle mode: after how many seconds, and the handlers it calls.
struct OracleAIInfoEvent {
    static void Describe(Class<OracleAIInfoEvent>& c);

    Event<> clickEvent;
    float operationTime = 0.5f;
};

/// The oracle mode's component that presses the buttons of a window.
class IOracleAIUI {
public:
    virtual ~IOracleAIUI() = default;
    virtual void InvokeOperation() = 0;
};

/// The oracle mode's own switch for automatic play. Its plugin makes it.
class OracleAIMgr : public Singleton<OracleAIMgr> {
public:
    /// Schedules the presses of the node's component; a node without one is logged.
    void InvokeOperation(const Ref<Node>& node);

    /// While this is not set, nothing is pressed.
    std::function<bool()> IsOpen;
};

} // namespace game
