#pragma once

#include "base/NullableString.h"
#include "base/Ref.h"

namespace game::pay {

/// Whether purchases are open, and what to say when they are not.
class PaySwitchData : public Object {
public:
    static void Describe(Class<PaySwitchData>& c);

    bool isOpen = false;
    NullableString msg;
};

} // namespace game::pay
