#pragma once

#include "base/Event.h"
#include "base/Guid.h"
#include "social/guide/api/GuideEnum.h"

namespace game::guide {

constexpr Guid GuideLogicId{"9162C5D1-478A-44F2-A0ED-41EB23D3E1C2"};

class IGuidePublicLogic {
public:
    virtual ~IGuidePublicLogic() = default;

    virtual GuideEnum::Status GetPublicGuideStatus(int id) const = 0;
};

class IGuideClientLogic {
public:
    virtual ~IGuideClientLogic() = default;

    /// Shows a row of the tip table.
    virtual void OpenGuideTipUI(int id) = 0;

    /// The tutorial has ended, or the server says that it had.
    Event<> GuideOverEvent;
    /// The part that leads the player by the hand is over: a step has to wait for its conditions. Raised until the
    /// server has confirmed that it knows.
    Event<> ForceGuideOverEvent;
};

} // namespace game::guide
