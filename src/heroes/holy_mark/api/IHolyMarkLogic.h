#pragma once

#include "base/Event.h"

namespace game::holy_mark {

class IHolyMarkLogic {
public:
    virtual ~IHolyMarkLogic() = default;

    Event<int /*level*/> CoreLevelUp;
};

} // namespace game::holy_mark
