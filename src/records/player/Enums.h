#pragma once

#include "base/Enum.h"

namespace game {

/// Which parts of a PlayerInfo changed, as bits.
GAME_ENUM(eAsyncPlayerStateType, Non = 0, Name = 1, Level = 2, OnLine = 4, Display = 8, BattleValue = 16,
          HistoryMaxBattleValue = 32, HeadImage = 64, HeadFrame = 128, ArenaDefenseTeamBattleValue = 256, Normal = 15,
          All = 0x7FFFFFFF);

/// Whether a player may use the GM console.
GAME_ENUM(PlayerPermissonEnum, Common = 0, GM = 1);

/// Why a name was refused.
GAME_ENUM(NameCheckError, None = 0, WrongFormat = 1, LengthInvalild = 2, SencitiveError = 3, SameName = 4);

/// Why a change of the player's model was refused.
GAME_ENUM(ModelCheckError, Successful = 0, NoSuchHero = 1, DataError = 2, ConditionNotEnough = 3);

} // namespace game
