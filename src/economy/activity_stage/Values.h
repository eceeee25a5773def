#pragma once

#include "tables/values/TuningValues.h"

namespace game::activity_stage {

struct Values : TuningValues<Values> {
    /// The player refresh that belongs to the chapters.
    int refresh_id = Int(5415, 22);
};

} // namespace game::activity_stage
