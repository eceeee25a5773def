#pragma once

#include "social/game_wrapper/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::game_wrapper {

/// Which heroes may become the player's display model.
struct Values : TuningValues<Values> {
    /// Template ids, parted by "#", of those who always may.
    std::string displaySetDefault = String(rows::displaySetDefault, rows::displaySetDefaultOtherwise);
    // The level that a hero of quality 3, 4 or 5 needs.
    int rSetLevel = Int(rows::SetLevels[0], rows::SetLevelOtherwise);
    int srSetLevel = Int(rows::SetLevels[1], rows::SetLevelOtherwise);
    int ssrSetLevel = Int(rows::SetLevels[2], rows::SetLevelOtherwise);
};

} // namespace game::game_wrapper
