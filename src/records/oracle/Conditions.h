#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::oracle {

/// The stars won in one stage of the board.
class PassOracleIDStarNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<PassOracleIDStarNumActionData>& c);

    int oracle_id = 0;
};

} // namespace game::oracle
