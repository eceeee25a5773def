#pragma once

#include "base/Enum.h"

namespace game {

/// What the client has to download before it may log in.
GAME_ENUM(VersionCheckResult, Error = 0, NewExeDownload = 1, NewResDownload = 2, Newest = 3, UseLocal = 4);

/// The login service's verdict on an account.
GAME_ENUM(AccountCheckResult, Error = 0, NoSuchUser = 1, Success = 2, AccountCheckOn = 3, AccountCheckOff = 4,
          AccountLock = 5, TokenInvalid = 6);

/// Whether a game server takes players.
GAME_ENUM(GameServerStateEnum, Free = 0, Full = 1, Maintain = 2);

/// The gate's answer to the handshake.
GAME_ENUM(eVerifyResult, Succeed = 0, Fail = 1, PlatformIdNotFind = 2, PlatformIdServerNotFind = 3, AccountIsNull = 4,
          Exit = 5, CheckFail = 6, AreaIdIsNull = 7, PlayIsNull = 8, MustUseFirstLogin = 9, MaxRegAccount = 10,
          MaxOnlineAccounts = 11, ServerMaintain = 12);

/// The outcome of creating a player.
GAME_ENUM(eCreatePlayerResult, Success = 0, Fail = 1, SameName = 2, LengthError = 3, HaveBlack = 4, ServerIDEror = 5,
          OneAccountHasToomanyPlayers = 6, FormatError = 7);

} // namespace game
