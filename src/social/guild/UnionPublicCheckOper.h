#pragma once

// The permission checks that the guild centre runs before it changes a guild, and that the client runs on its copy
// before it sends a request, so that a refusal shows at once. They see a guild only through IUnionPublic, and read
// what a position may do from the position table.

#include "records/guild/CheckResults.h"
#include "records/guild/Enums.h"
#include "social/guild/api/UnionPublic.h"

namespace game::guild {

class UnionPublicCheckOper {
public:
    /// An operation on the guild as a whole.
    static ECheckOperResult CheckOperUnionResult(const IUnionPublic& union_, Guid operPly,
                                                 EUnionOperPermission permission);
    /// An operation of one member on another player.
    static ECheckOperMemberResult CheckOperMemberResult(const IUnionPublic& union_, Guid operPly, Guid targetPly,
                                                        EUnionOperMemberPermission permission);
    /// What the position table says; false for a position without a row.
    static bool CheckHaveOperUnionPermission(EMemberPosition position, EUnionOperPermission permission);
};

} // namespace game::guild
