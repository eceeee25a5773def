#pragma once

#include "base/Enum.h"

namespace game::guild {

/// The outcome of an operation on a guild.
GAME_ENUM(ECheckOperResult, Success = 0, OperError_NotHavePermission = 1, OperError_PlayerNotInUnion = 2,
          OperError_PlayerNotHaveUnion = 3, LookUnionLogError_PlayerNotInUnion = 4,
          ApplyToJoinUnionError_PlayerIsInUnion = 5, ApplyToJoinUnionError_UnionNotExist = 6,
          ApplyToJoinUnionError_MemberIsFull = 7, ApplyToJoinUnionError_AlreadyApply = 8,
          RequestJoinUnionSuccess_DirectToJoin = 9, ExitUnionError_PlayerNotInUnion = 10,
          ExitUnionError_PlayerIsChairman = 11, ModifyNameError_NotEnoughMoney = 12,
          ModifyNameError_NameIsInValidate = 13, ModifyNameError_NameIsNullOrEmpty = 14,
          ModifyNameError_InCoolDownTime = 15, ModifyNameError_SexWords = 16, ModifyNameError_NameIsUsed = 17,
          ModifyNoticeError_SexWords = 18, ApprovePlyError_PlayerAlreadyJoinUnion = 19,
          ApprovePlyError_UnionIsFull = 20, ApprovePlyError_PlayerNotApplyOrBeApproved = 21,
          ApprovePlyError_AlreadyInCD = 22, ModifyApplyNeedLevelError_LevelLessThanOne = 23);

/// The outcome of an operation of a member on another player.
GAME_ENUM(ECheckOperMemberResult, Success = 0, OperError_OperPlayerNotHaveUnion = 1, OperError_TwoPlayersAreSame = 2,
          OperError_OperPlayerIsNotInUnion = 3, InviteError_TargetPlayerIsInUnion = 4,
          InviteError_TargetPlayerAlreadyInvite = 5, OperError_TargetPlayerIsNotInUnion = 6, OperError_NoPermission = 7,
          OperError_TargetIsHighPosition = 8, OperError_TargetIsSamePosition = 9,
          UpError_TargetAtLeastLowTwoPosition = 10, UpError_TargetPositionAreFull = 11,
          DownError_TargetPositionAreFull = 12, DownError_TargetIsMember = 13,
          InviteError_TargetPlayerInDifferentServer = 14);

/// The outcome of applying to a guild.
GAME_ENUM(ECheckApplyUnion, Success = 0, Error_UnionIsNotExist = 1, Error_MemberIsFull = 2, Error_LevelNotEnough = 3,
          Error_PlayerIsJoinUnion = 4, Error_AlreadyApply = 5, Error_InExitUnionCD = 6, Success_DirectToJoin = 7);

/// The outcome of accepting an invitation.
GAME_ENUM(ECheckAgreeInvite, Success = 0, Error_UnionIsNotExist = 1, Error_MemberIsFull = 2,
          Error_PlayerIsJoinUnion = 3, Error_InExitUnionCD = 4, Error_InviteNotExit = 5);

/// The outcome of founding a guild.
GAME_ENUM(ECheckCreateUnion, Success = 0, Error_AlreadyInCD = 1, Error_MoneyNotEnough = 2, Error_NameIsUsed = 3,
          Error_PlayerIsJoinUnion = 4, Error_SexWords = 5);

} // namespace game::guild
