#pragma once

// How much of the keepsakes a player has collected, as a card shows it: the player's own, and another's that the
// server sends.

namespace game::keepsake {

/// The parts collected as a share of all the parts of the keepsake table, in 0..1; 0 for a table of no parts.
inline float CollectRate(int collected, int totalParts) {
    return totalParts > 0 ? static_cast<float>(collected) / static_cast<float>(totalParts) : 0;
}

} // namespace game::keepsake
