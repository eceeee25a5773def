#pragma once

#include "base/Event.h"

namespace game::mail {

class IMailClientLogic {
public:
    virtual ~IMailClientLogic() = default;

    virtual int notReadMailCount() const = 0;

    Event<int /*count*/> NotReadMailCountChange;
};

} // namespace game::mail
