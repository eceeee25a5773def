#pragma once

// Conditions that span features, as the shops' opening rules and others name them, and the rule of which heroes may
// become the player's display model. Every player has it:
//
//     const bool open = GetPlayerLogic<IGameWrapperPublicLogic>()->ConditionMatch(row->condition, row->conditionValue,
//                                                                                 row->conditionValue2);

#include "base/Enum.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Value.h"

namespace game::game_wrapper {

constexpr Guid GameWrapperLogicId{"63D02609-4666-4BC1-A384-59D7D01E0B52"};

GAME_ENUM(eGameCondition, None = -1, Activity_Start = 1, Hero_Collect = 2, Hero_FullStar = 3);

/// Whether a hero may become the player's display model; when not, `condition` is the level it needs (0 when no
/// level helps).
struct SetDisplayResult {
    bool ret = false;
    int condition = 0;
};

class IGameWrapperPublicLogic {
public:
    virtual ~IGameWrapperPublicLogic() = default;

    /// True for a kind that it does not know; false for one whose feature is missing.
    virtual bool ConditionMatch(eGameCondition condition, int value, int value1) const = 0;
    bool ConditionMatch(eGameCondition condition, int value) const { return ConditionMatch(condition, value, -1); }
    /// Always true.
    virtual bool ConditionMatch(eGameCondition condition, const List<Value>& objs) const = 0;

    virtual SetDisplayResult CanbeSetAsDisplay(int heroid) const = 0;
};

} // namespace game::game_wrapper
