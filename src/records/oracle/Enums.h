#pragma once

#include "base/Enum.h"

namespace game::oracle {

namespace OracleEnum {

/// The outcome of an operation on the board.
GAME_ENUM(eOracleResult, Tips = 0, Success = 1, Failed = 2, Revive = 3, Error = 4);

/// What stands on a tile.
GAME_ENUM(eOracleGridType, None = 0, Monster = 1, StartMonster = 2, Boss = 3, Box = 4, TreasureDoor = 5, Item = 6,
          MysticalPerson = 7, RedTreasureDoor = 8);

/// Whether a tile is hidden, revealed or resolved.
GAME_ENUM(eOracleGridState, Hidden = 0, Opened = 1, Pass = 2);

/// The kinds of mystical person.
GAME_ENUM(MysticalPersonType, None = 0, Challenge = 1, Cacodemon = 2, Merchant = 3, Diviner = 4, Mystical = 5,
          Shop = 6);

} // namespace OracleEnum

} // namespace game::oracle
