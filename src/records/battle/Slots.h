#pragma once

// Each of the two camps stands on nine slots, in three lanes. Camp 1 is the player's.
//
//     front   1 2 3
//             4 5 6
//     back    7 8 9

namespace game::battle {

constexpr int LaneCount = 3;
constexpr int SlotCount = 9;

constexpr bool IsFrontSlot(int slot) {
    return slot <= LaneCount;
}

/// The slot at the head of this one's lane.
constexpr int FrontSlotOf(int slot) {
    return (slot - 1) % LaneCount + 1;
}

constexpr int EnemyCampOf(int camp) {
    return camp == 2 ? 1 : 2;
}

} // namespace game::battle
