/*
 * Collects the facts about a requested guild operation and leaves the verdict to RefusalOf. Both
 * checks fill a plain struct from the guild and the position table, and neither changes the guild.
 */
#include "social/guild/UnionPublicCheckOper.h"

#include "social/guild/Tables.h"
#include "social/guild/api/GuildRules.h"

namespace game::guild {

ECheckOperResult UnionPublicCheckOper::CheckOperUnionResult(const IUnionPublic& union_, Guid operPly,
                                                            EUnionOperPermission permission) {
    const Ref<IUnionMemberPublic> member = union_.GetMember(operPly);
    GuildOperation asked{.permission = permission, .isMember = member != nullptr, .memberNum = union_.memberNum()};
    // For a non-member, position and granted keep their defaults, and RefusalOf still gets the
    // request with isMember false.
    if (member) {
        asked.position = member->position();
        asked.granted = CheckHaveOperUnionPermission(asked.position, permission);
    }
    return RefusalOf(asked);
}

ECheckOperMemberResult UnionPublicCheckOper::CheckOperMemberResult(const IUnionPublic& union_, Guid operPly,
                                                                   Guid targetPly,
                                                                   EUnionOperMemberPermission permission) {
    MemberOperation asked{.permission = permission,
                          .actorIsMember = union_.IsPlayerInUnion(operPly),
                          .samePlayer = operPly == targetPly,
                          .targetIsMember = union_.IsPlayerInUnion(targetPly)};
    // GetMember is dereferenced without a null test, so it may be called only once IsPlayerInUnion
    // has confirmed the player. The target is handled the same way below.
    if (asked.actorIsMember) {
        asked.actor = union_.GetMember(operPly)->position();
        const Ref<UnionPosition_ITEM> row = UnionPosition_Table::Find(static_cast<int>(asked.actor));
        // A position without a table row grants nothing.
        asked.granted = row && row->CheckOperMemberPermission(permission);
    }
    if (asked.targetIsMember) {
        asked.target = union_.GetMember(targetPly)->position();
        // Both neighbouring positions are looked up whatever the permission, so RefusalOf has the
        // figures for a move either way.
        asked.aboveFull = union_.IsPositionMembersFull(Above(asked.target));
        asked.belowFull = union_.IsPositionMembersFull(Below(asked.target));
    }
    return RefusalOf(asked);
}

bool UnionPublicCheckOper::CheckHaveOperUnionPermission(EMemberPosition position, EUnionOperPermission permission) {
    const Ref<UnionPosition_ITEM> row = UnionPosition_Table::Find(static_cast<int>(position));
    return row && row->CheckOperPermission(permission);
}

} // namespace game::guild
