#pragma once

#include "tables/values/TuningValues.h"

namespace game::pay {

struct Values : TuningValues<Values> {
    int ClientErrorOrderCycleTime = Int(3401, 60); // seconds between two passes over the pending orders
};

} // namespace game::pay
