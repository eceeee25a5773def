#pragma once

#include "base/Guid.h"

namespace game::gift_code {

constexpr Guid CdKeyClientLogicId{"2BCAEE71-78F4-4153-A93E-C64368E82499"};
/// The window in which the player types a gift code, opened without data.
constexpr const char* CdKeyUIName = "cdkUI";

class ICdKeyClientLogic {
public:
    virtual ~ICdKeyClientLogic() = default;

    /// Whether the server has opened gift codes to this player; the entry to the window shows only then.
    virtual bool GetCdkState() const = 0;
};

} // namespace game::gift_code
