#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::arena {

/// The player's place in the arena.
class ArenaRankingActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<ArenaRankingActionData>& c);
};

} // namespace game::arena
