#include "social/guild/UnionPublicCheckOper.h"

#include "social/guild/Tables.h"

namespace game::guild {
namespace {

using R = ECheckOperMemberResult;

int Rank(EMemberPosition position) {
    return static_cast<int>(position);
}

/// Acting on a member below one's own position.
std::optional<R> CheckBelow(bool targetIsMember, int target, int actor) {
    if (!targetIsMember)
        return R::OperError_TargetPlayerIsNotInUnion;
    if (target < actor)
        return R::OperError_TargetIsHighPosition;
    if (target == actor)
        return R::OperError_TargetIsSamePosition;
    return std::nullopt;
}

} // namespace

ECheckOperResult UnionPublicCheckOper::CheckOperUnionResult(const IUnionPublic& union_, Guid operPly,
                                                            EUnionOperPermission permission) {
    const Ref<IUnionMemberPublic> member = union_.GetMember(operPly);
    if (!member)
        return ECheckOperResult::OperError_PlayerNotInUnion;
    using P = EUnionOperPermission;
    switch (permission) {
    case P::MofifyUnionName:
    case P::MofifyUnionNotice:
    case P::MofifyApproveType:
    case P::MofifyApplyNeedLevel:
    case P::LookUnionLog:
    case P::ApproveRequestMember: {
        const Ref<UnionPosition_ITEM> row = UnionPosition_Table::Find(Rank(member->position()));
        return row && row->CheckOperPermission(permission) ? ECheckOperResult::Success
                                                           : ECheckOperResult::OperError_NotHavePermission;
    }
    case P::ExitUnion:
        return member->position() == EMemberPosition::Chairman && union_.memberNum() > 1
                   ? ECheckOperResult::ExitUnionError_PlayerIsChairman
                   : ECheckOperResult::Success;
    default:
        return ECheckOperResult::OperError_NotHavePermission;
    }
}

ECheckOperMemberResult UnionPublicCheckOper::CheckOperMemberResult(const IUnionPublic& union_, Guid operPly,
                                                                   Guid targetPly,
                                                                   EUnionOperMemberPermission permission) {
    if (!union_.IsPlayerInUnion(operPly))
        return R::OperError_OperPlayerIsNotInUnion;
    const Ref<IUnionMemberPublic> actor = union_.GetMember(operPly);
    const Ref<UnionPosition_ITEM> row = UnionPosition_Table::Find(Rank(actor->position()));
    if (!row || !row->CheckOperMemberPermission(permission))
        return R::OperError_NoPermission;
    if (operPly == targetPly)
        return R::OperError_TwoPlayersAreSame;
    const bool targetIsMember = union_.IsPlayerInUnion(targetPly);
    const Ref<IUnionMemberPublic> target = targetIsMember ? union_.GetMember(targetPly) : nullptr;
    const int actorRank = Rank(actor->position());
    const int targetRank = target ? Rank(target->position()) : 0;
    using M = EUnionOperMemberPermission;
    switch (permission) {
    case M::TransferChairman:
        return targetIsMember ? R::Success : R::OperError_TargetPlayerIsNotInUnion;
    case M::PositionDown:
        if (const auto refused = CheckBelow(targetIsMember, targetRank, actorRank))
            return *refused;
        if (target->position() == EMemberPosition::Member)
            return R::DownError_TargetIsMember;
        if (union_.IsPositionMembersFull(static_cast<EMemberPosition>(targetRank + 1)))
            return R::DownError_TargetPositionAreFull;
        return R::Success;
    case M::PositionUp:
        if (const auto refused = CheckBelow(targetIsMember, targetRank, actorRank))
            return *refused;
        if (targetRank == actorRank + 1)
            return R::UpError_TargetAtLeastLowTwoPosition;
        if (union_.IsPositionMembersFull(static_cast<EMemberPosition>(targetRank - 1)))
            return R::UpError_TargetPositionAreFull;
        return R::Success;
    case M::KickOut:
        if (const auto refused = CheckBelow(targetIsMember, targetRank, actorRank))
            return *refused;
        return R::Success;
    case M::InvitePlayer:
        return targetIsMember ? R::InviteError_TargetPlayerIsInUnion : R::Success;
    default:
        return R::OperError_NoPermission;
    }
}

bool UnionPublicCheckOper::CheckHaveOperUnionPermission(EMemberPosition position, EUnionOperPermission permission) {
    const Ref<UnionPosition_ITEM> row = UnionPosition_Table::Find(Rank(position));
    return row && row->CheckOperPermission(permission);
}

} // namespace game::guild
