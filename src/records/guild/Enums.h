#pragma once

#include "base/Enum.h"

namespace game::guild {

/// Whether joining a guild needs approval.
GAME_ENUM(EApproveType, FreeJoin = 0, NeedApprove = 1);

/// A member's rank, highest first.
GAME_ENUM(EMemberPosition, Chairman = 1, ViceChairman = 2, Elite = 3, Member = 4);

/// What became of an invitation.
GAME_ENUM(InviteInfoState, NotAnswer = 0, AlreadyAgree = 1, AlreadyRefused = 2, Invalid = 3);

/// What changed in a guild.
GAME_ENUM(EUnionChangeDataType, ModifyName = 0, ModifyNotice = 1, ModifyApproveType = 2, ModifyApplyNeedLevel = 3,
          OtherPlayerJoinUnion = 4, SelfApprovedJoinUnion = 5, OtherApprovedJoinUnion = 6, MemberPositionUp = 7,
          MemberPositionDown = 8, MemberKickOut = 9, MemberTransferChairman = 10, ExitUnion = 11, UnionFund = 12,
          MermberContribute = 13, LevelUp = 14, Refresh = 15, UnionPersonBattleBoss = 16);

/// The page of the guild log that an entry is on.
GAME_ENUM(EUnionLogTagType, EventLog = 0, MemberLog = 1, progressLog = 2);

/// The guild news that lights a red badge.
GAME_ENUM(EUnionRedPointType, UnionMemberChange = 0, UnionInfoChange = 1, BeApprovedJoinUnion = 2,
          PlayerApplyToJoinUnion = 3);

/// What a position may do to the guild as a whole.
GAME_ENUM(EUnionOperPermission, MofifyUnionName = 1, MofifyUnionNotice = 2, MofifyApproveType = 3,
          MofifyApplyNeedLevel = 4, LookUnionLog = 5, ApproveRequestMember = 6, ExitUnion = 7, Upgrade = 8,
          Contribute = 9, CheckContribute = 10);

/// What a position may do to another player.
GAME_ENUM(EUnionOperMemberPermission, TransferChairman = 1, PositionDown = 2, PositionUp = 3, KickOut = 4,
          InvitePlayer = 5);

} // namespace game::guild
