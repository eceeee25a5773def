#pragma once

// The condition on the stars won in one chapter, read live from the board's logic.

#include <cstdint>

namespace game::oracle {

class IOraclePublicLogic;
class PassOracleIDStarNumActionData;

/// The stars held in the condition's chapter; 0 for a chapter never cleared.
int64_t PassedStars(const PassOracleIDStarNumActionData& condition, IOraclePublicLogic& board);
/// Registers kind 1003, whose chapter is the row's first sub-key.
void RegisterStarCondition();

} // namespace game::oracle
