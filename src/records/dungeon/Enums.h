#pragma once

#include "base/Enum.h"

namespace game::dungeon {

/// How ready a player in a room is.
GAME_ENUM(eState, Enter = 0, Apply = 1, Confirm = 2);

/// Whether the list of rooms could be refreshed.
GAME_ENUM(RefreshRoomState, Allow = 0, NoCount = 1);

/// Whether a friend could be invited.
GAME_ENUM(InvitedPlayerState, Allow = 0, InRoom = 1, OffLine = 2, FriendLevelLimit = 3,
          FriendChallengeCountNotEnough = 4, FriendTeamNotEnough = 5, FriendSystemNoOpen = 6);

/// Whether the player could enter a room.
GAME_ENUM(EnterWatchRoomAlert, Allow = 0, InOtherRoom = 1, RoomDestroy = 2, RoomFill = 3, Punish = 4,
          ChallengeCountNotEnough = 5, ChallengeTeamNotEnough = 6);

/// Why a player left a room.
GAME_ENUM(ExitRoomType, Normal = 0, KickOut = 1, AddRobot = 2, NoPeople = 3, CreateRoomTimeout = 4, RoomFill = 5,
          OffLine = 6, Destroy = 7, KickOutByOwner = 8);

/// Whether the player's heroes could be placed in a room.
GAME_ENUM(DiXiaChengUpdateRoomHerosState, Success = 0, HeroBattleValueNotEnough = 1, HeroPositionInvalidate = 2,
          HeroCountNotEnough = 3, RoomNotFound = 4, DataError = 5);

/// The outcome of challenging a boss.
GAME_ENUM(DiXiaChengBossBattleState, Default = 0, Victory = 1, NotAllow = 2, DataError = 3);

/// What the idle fight of an on-hook room shows.
GAME_ENUM(OnHookState, wait = 0, offLine = 1, offLineOver = 2, challengeBossReady = 3, destroyAllHeros = 4);

/// The kind of room whose team the player edits.
GAME_ENUM(RoomForTeamType, None = 0, MatchRoom = 1, BossRoom = 2, CreateRoom = 3);

/// Whether the player may start a room, get ready in it, or neither and why.
GAME_ENUM(EGoToBattleState, Fail_UnkownError = 0, Battle_OK = 1, Prepare_OK = 2, Battle_BattleValueNotEnough = 3,
          Battle_HeroNotEnough = 4, Battle_HavePlayerNotPrepare = 5, Prepare_BattleValueNotEnough = 6,
          Prepare_HeroNotEnough = 7, Cancel_AlreadyPrepare = 8);

} // namespace game::dungeon
