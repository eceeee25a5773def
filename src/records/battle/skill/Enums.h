#pragma once

#include "base/Enum.h"

namespace game::battle {

/// How a skill comes to be used.
GAME_ENUM(SkillType, Normal = 1, ULT = 2, Passive = 3);

/// The slot that a skill takes on a fighter.
GAME_ENUM(SkillLocate, Normal = 1, ULT = 2, Passive = 3, Help = 4, Combo = 5, Back = 6, HelpNormal = 7);

/// The kind of a cooldown.
GAME_ENUM(SkillCDType, Normal = 1);

/// What a skill is paid with.
GAME_ENUM(SkillExpendType, Mana = 1, Blood = 2);

/// When in a round a skill is used.
GAME_ENUM(SkillUseOrder, Default = 1, Start = 2, End = 3);

} // namespace game::battle
