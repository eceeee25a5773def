#pragma once

#include "base/Enum.h"

namespace game {

/// The main kind of a reward, which selects its rules and its display.
GAME_ENUM(eRewardType, Money = 0, BackPack = 1, Hero = 50, PlayerProperty = 51, Privilege = 52, Diamond = 53,
          OracleItem = 55);

/// The system that grants a reward.
GAME_ENUM(eRewardSystem, UnKown = 0, NewPlayer = 88);

/// The kind of pop-up that shows rewards.
GAME_ENUM(eRewardDisplayType, Shop = 1, Common = 2, Keepsake = 3, Fenjie = 4, KeepsakeRegive = 5, CitywalkGuess = 6);

/// A section of a reward pop-up.
GAME_ENUM(eRewardGroupType, Default = 1, Privilege = 2);

} // namespace game
