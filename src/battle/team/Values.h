#pragma once

#include "tables/values/TuningValues.h"

namespace game::team {

struct Values : TuningValues<Values> {
    static constexpr int HerosCountInTeam = 9;
    static constexpr int HerosCountInRow = 3;
    /// A team without a name shows the string of this id plus its own.
    static constexpr int TeamNameId = 400;

    /// Team ids below it are the player's normal teams.
    int NormalTeamCount = Int(1300, 10, 5);
    /// The longest name that the rename accepts, in UTF-16 units.
    int teamNameMaxLength = Int(1301, 10);
};

namespace TeamPublic {
using team::Values;
}

} // namespace game::team
