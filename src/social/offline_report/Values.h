#pragma once

#include "tables/values/TuningValues.h"

namespace game::offline_report {

struct Values : TuningValues<Values> {
    /// The server's threshold for making a report; the client has none of its own.
    int OffLineTime = Int(3600, 3);
};

} // namespace game::offline_report
