#pragma once

#include "tables/values/TuningValues.h"

namespace game::game_wrapper {

/// Which heroes may become the player's display model.
struct Values : TuningValues<Values> {
    /// Template ids, parted by "#", of those who always may.
    std::string displaySetDefault = String(4500, "");
    // The level that a hero of quality 3, 4 or 5 needs.
    int rSetLevel = Int(4501, 0);
    int srSetLevel = Int(4502, 0);
    int ssrSetLevel = Int(4503, 0);
};

} // namespace game::game_wrapper
