#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::factor {

/// The heroes whose factor level passes a comparison.
class FactorLevelHeroNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<FactorLevelHeroNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> level;
};

} // namespace game::factor
