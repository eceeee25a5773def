#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/player/PlayerInfo.h"

#include <cstdint>

namespace game::arena {

/// A participant of the arena.
struct ArenaPlayerData {
    static void Describe(Class<ArenaPlayerData>& c);

    Ref<PlayerInfo> info;
    int ranking = 0;
    int64_t battleValue = 0;
    bool isAI = false;
    NullableString talkContent;
    int likeCount_today = 0;
    int historicHighRanking = 0;
    int likeCount_Sum = 0;
};

} // namespace game::arena
