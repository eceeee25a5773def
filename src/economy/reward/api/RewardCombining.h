#pragma once

// Which rewards merge with an equal one in a set. It is written once for both ends: each main type's rules answer
// by it, and the stand-in, which runs none of the client's plugins, asks it directly with the stack sizes of its own
// tables, so that a set comes out alike in the client, in the stand-in beside it and in the stand-in on its own.

#include "records/reward/Enums.h"

namespace game::reward {

/// Currencies, heroes, player properties and oracle items merge; an item merges unless it is unique, a stack of one;
/// diamonds, privileges and a type without rules never do.
constexpr bool RewardCombines(eRewardType type, bool uniqueItem = false) {
    switch (type) {
    case eRewardType::Money:
    case eRewardType::Hero:
    case eRewardType::PlayerProperty:
    case eRewardType::OracleItem:
        return true;
    case eRewardType::BackPack:
        return !uniqueItem;
    default:
        return false;
    }
}

} // namespace game::reward
