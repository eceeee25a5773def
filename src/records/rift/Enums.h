#pragma once

#include "base/Enum.h"

namespace game::rift {

/// The outcome of an operation in the rift.
GAME_ENUM(eShiKongLieXiResult, None = 0, Fighting = 1, FightError = 2, NoTeam = 3, Failed = 4, Success = 5, Change = 6,
          NoRoom = 7, UnopenedActivity = 8, EndingActivity = 9, FightDefeat = 10, NoEnoughTime = 11,
          HelpSameEnemy = 12);

/// Why the player lost a seat.
GAME_ENUM(EOfflineType, None = 0, Attack = 1, NoTime = 2, ServerReSart = 3);

/// Whether a friend could be asked for help.
GAME_ENUM(InvitedPlayerState, Succeed = 0, OffLine = 1, CountNotEnough = 2, SystemNoOpen = 3, Error = 4);

} // namespace game::rift
