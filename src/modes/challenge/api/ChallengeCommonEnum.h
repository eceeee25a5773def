#pragma once

#include "base/Enum.h"

namespace game::challenge::ChallengeCommonEnum {

/// The game modes that the challenge browser can show. Only the trial field registers anything.
GAME_ENUM(eChallengeCommonFightType, None = 0, Oracle = 1, Training = 2, Max = 3);

/// The level of a node of the browser's tree.
GAME_ENUM(eChallengeTab, None = 0, FightStage = 1, Piece = 2, Section = 3, Chapter = 4);

} // namespace game::challenge::ChallengeCommonEnum

namespace game::challenge {
using ChallengeCommonEnum::eChallengeCommonFightType;
using ChallengeCommonEnum::eChallengeTab;
} // namespace game::challenge
