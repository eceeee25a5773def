/*
 * Gathers the profile's tuning numbers, read through Values::Get(), such as the level cap for
 * ExpUpgradeToLevel and the default portrait and frame for WornHeadShow.
 */
#pragma once

#include "economy/profile/api/ValueRows.h"
#include "tables/values/TuningValues.h"

namespace game::profile {

struct Values : TuningValues<Values> {
    int lastTeamPlayerAmount = 30;
    int playerLevelLimit = Int(1, 80);
    int changeNameCost = Int(rows::changeNameCost, rows::RenameCostOtherwise, 100);
    int changeNameInterval = Int(rows::changeNameInterval, rows::RenameIntervalOtherwise, 100);
    // Worn by a player who has chosen none.
    int InitHeadIconID = Int(4506, 26, 0);
    int InitHeadFrameID = Int(4507, 1001, 0);
};

} // namespace game::profile
