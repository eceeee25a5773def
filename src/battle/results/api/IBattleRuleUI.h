#pragma once

// The rules window of a battle (replay::BattleRuleUIName), as a tip on the field opens it at one rule.

#include "base/Ref.h"

namespace game::battle {
struct GuideBattle_ITEM;
}

namespace game::results {

class IBattleRuleUI {
public:
    virtual ~IBattleRuleUI() = default;

    /// Shows the page of that rule.
    virtual void JumpItem(const Ref<battle::GuideBattle_ITEM>& row) = 0;
};

} // namespace game::results
