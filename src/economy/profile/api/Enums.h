#pragma once

#include "base/Enum.h"

namespace game::profile {

/// Selects the templates of a player's widgets, through the display table.
GAME_ENUM(PlayerUIStyle, Common = 0, Main = 1, Personal = 2, Login = 3, Chat = 4, Dixiacheng = 5);

/// What a name plate shows, as bits.
enum PlayerUserUIFlag : int {
    PlayerUserUIFlag_Icon = 1,
    PlayerUserUIFlag_Level = 2, // the level shows without it too, unless it is hidden
    PlayerUserUIFlag_Name = 4,
    PlayerUserUIFlag_UID = 8,
    PlayerUserUIFlag_BattleValue = 16,
    PlayerUserUIFlag_HideLevel = 32,
    PlayerUserUIFlag_UNION = 64,
    PlayerUserUIFlag_All = PlayerUserUIFlag_Icon | PlayerUserUIFlag_Level | PlayerUserUIFlag_Name,
};

constexpr PlayerUserUIFlag operator|(PlayerUserUIFlag a, PlayerUserUIFlag b) {
    return PlayerUserUIFlag{int{a} | int{b}};
}

/// What a switch of the player's settings belongs to.
GAME_ENUM(SettingConnectEnum, Invalid = -1, System = 0, Money = 1, Msg = 2, String = 3);

/// The rows of a profile page.
GAME_ENUM(PlayerPropertyEnum, CreateTime = 0, HeroCount = 1, HeroCollectRatio = 2, AchivementCount = 3,
          AchivementCollectRatio = 4, TokenCount = 5, TokenCollectRatio = 6, HumanPopular = 7, ArenaRank = 8,
          BattleValue = 9, LastLogin = 10);

} // namespace game::profile
