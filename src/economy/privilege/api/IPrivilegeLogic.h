#pragma once

namespace game::privilege {

class IPrivilegePublicLogic {
public:
    virtual ~IPrivilegePublicLogic() = default;

    /// Whether the player has it, and it has not run out.
    virtual bool IsHavePrivilege(int id) const = 0;
};

} // namespace game::privilege
