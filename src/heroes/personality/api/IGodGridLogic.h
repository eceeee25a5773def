#pragma once

#include "base/Event.h"

namespace game::personality {

class IGodGridPublicLogic {
public:
    static constexpr int AnyPersonality = -1;

    virtual ~IGodGridPublicLogic() = default;

    virtual bool IsMeetPersonalityLv(int personalityID, int lv) const = 0;
    virtual int maxLevelDeviceCount() const = 0;

    Event<int /*grid id*/, int /*property id*/> onPropertyLevelUpEvent;
};

} // namespace game::personality
