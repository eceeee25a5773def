/*
 * Reads the ranking's tuning values by row key when a Values is constructed, each with a fallback
 * for a missing row.
 */
#pragma once

#include "modes/power_ranking/api/ValueRows.h"
#include "tables/values/TuningValues.h"

#include <limits>

namespace game::power_ranking {

struct Values : TuningValues<Values> {
    static constexpr int ranking_max_player_count = std::numeric_limits<int>::max();

    int mailID = Int(rows::mailID, rows::MailOtherwise);
    int ranking_show_top_count = Int(rows::ranking_show_top_count, rows::ShownPlacesOtherwise);
};

} // namespace game::power_ranking
