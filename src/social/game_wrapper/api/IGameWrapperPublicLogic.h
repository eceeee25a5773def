#pragma once

// Conditions that span features, as the shops' opening rules and others name them.

#include "base/Enum.h"

namespace game::game_wrapper {

GAME_ENUM(eGameCondition, None = 0, Activity_Start = 1, Hero_Collect = 2, Hero_FullStar = 3);

class IGameWrapperPublicLogic {
public:
    virtual ~IGameWrapperPublicLogic() = default;

    /// True for a kind that it does not know.
    virtual bool ConditionMatch(eGameCondition condition, int value, int value1) const = 0;
    bool ConditionMatch(eGameCondition condition, int value) const { return ConditionMatch(condition, value, -1); }
};

} // namespace game::game_wrapper
