#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::tower {

/// The floor reached in the tower.
class BabelFloorActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<BabelFloorActionData>& c);
};

} // namespace game::tower
