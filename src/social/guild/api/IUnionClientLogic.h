#pragma once

// What other features ask of the guild feature: the player's own guild, its members and the names of the positions.
// While the guild feature is not in the game, FindPlayerLogic<IUnionClientLogic>() gives null and the caller shows the
// player as one without a guild.

#include "base/Guid.h"
#include "base/List.h"
#include "records/guild/Enums.h"
#include "social/guild/api/UnionMember.h"
#include "social/guild/api/UnionPublic.h"

#include <string>

namespace game::guild {

/// The guild's logic template, under which the server saves the player's guild block.
constexpr Guid UnionLogicId{"26B04E20-5A20-4855-8DBC-534F548EA08D"};

class IUnionClientLogic {
public:
    virtual ~IUnionClientLogic() = default;

    /// Null while the player has no guild.
    virtual Ref<IUnionPublic> GetUnion() const = 0;
    /// Empty without a guild.
    virtual List<Ref<UnionMember>> GetUnionMemberList() const = 0;
    /// The title of the position; a value outside the four gives that of a plain member.
    virtual std::string GetPositionName(EMemberPosition position) const = 0;
};

} // namespace game::guild
