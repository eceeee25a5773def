#pragma once

#include "base/Event.h"

namespace game::factor {

class FactorData;

class IFactorLogic {
public:
    virtual ~IFactorLogic() = default;

    /// A board has moved to its next step.
    Event<const Ref<FactorData>&> FactorModStepChange;
};

} // namespace game::factor
