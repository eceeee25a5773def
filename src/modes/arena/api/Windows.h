#pragma once

namespace game::arena {

/// The arena's hub: the stage with the opponents, the ranking, the records and the honour shop.
constexpr const char* ArenaMainName = "ArenaMain";
/// The face-off shown after a challenge's reward pop-ups.
constexpr const char* ArenaFightVictoryName = "ArenaFightVictory";

} // namespace game::arena
