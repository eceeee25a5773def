#pragma once

// A guild, a guild's summary and a member as the shared permission checks see them, so that the same checks serve the
// client's copy of the own guild and any other guild object.

#include "base/Guid.h"
#include "base/Ref.h"
#include "records/guild/Enums.h"

#include <string>

namespace game::guild {

class IUnionMemberPublic {
public:
    virtual ~IUnionMemberPublic() = default;
    virtual EMemberPosition position() const = 0;
};

class IUnionSimplePublic {
public:
    virtual ~IUnionSimplePublic() = default;
    virtual Guid guid() const = 0;
    virtual std::string name() const = 0;
    virtual int memberNum() const = 0;
    virtual bool isMemberFull() const = 0;
    virtual int applyNeedLevel() const = 0;
};

class IUnionPublic : public IUnionSimplePublic {
public:
    /// Null for a player who is not a member.
    virtual Ref<IUnionMemberPublic> GetMember(Guid plyGuid) const = 0;
    virtual bool IsPlayerInUnion(Guid plyGuid) const = 0;
    virtual bool IsPositionMembersFull(EMemberPosition position) const = 0;
};

} // namespace game::guild
