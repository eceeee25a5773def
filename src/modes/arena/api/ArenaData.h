#pragma once

// The arena's saved block as the server first makes it for a new player. The record holds data only; its starting
// values need the arena's value row, which both ends read:
//
//     Create(*block, server.Value(rows::DiZanMaxCount, rows::DailyLikesOtherwise));

#include "records/arena/DBArenaData.h"

namespace game::arena {

/// A new player's block: no defence team chosen yet, and every like of the day still to give.
inline void Create(DBArenaData& data, int diZanMaxCount) {
    data.DefenseTeamID = -1;
    data.leftDianZanCount = diZanMaxCount;
}

} // namespace game::arena
