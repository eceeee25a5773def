#pragma once

#include "tables/values/TuningValues.h"

#include <limits>

namespace game::power_ranking {

struct Values : TuningValues<Values> {
    static constexpr int ranking_max_player_count = std::numeric_limits<int>::max();

    int mailID = Int(5100, 100);
    int ranking_show_top_count = Int(5101, 300);
};

} // namespace game::power_ranking
