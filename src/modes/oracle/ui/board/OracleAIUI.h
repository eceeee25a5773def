#pragma once

// The board's automatic presses of a window's buttons: each click of the layout's list fires once after its delay,
// while the board's automatic play is on. Hiding or destroying the window cancels what has not fired.

#include "base/List.h"
#include "engine/scene/Component.h"
#include "modes/oracle/api/OracleAIMgr.h"

namespace game {
class IEventHandle;
}

namespace game::oracle {

class OracleAIUI final : public Component, public IOracleAIUI {
public:
    static void Describe(Class<OracleAIUI>& c);

    /// Whether the board plays by itself.
    static bool IsOpen();
    void InvokeOperation() override;
    void Clear();

    List<OracleAIInfoEvent> clickList;
    List<Ref<IEventHandle>> taskList;

private:
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }
};

} // namespace game::oracle
