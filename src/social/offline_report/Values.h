#pragma once

#include "social/offline_report/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::offline_report {

struct Values : TuningValues<Values> {
    /// The server's threshold for making a report, in hours; the client has none of its own.
    int OffLineTime = Int(rows::OffLineTime, rows::HoursOtherwise);
};

} // namespace game::offline_report
