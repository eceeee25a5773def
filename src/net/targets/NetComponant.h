#pragma once

#include "framework/entity/Componant.h"
#include "net/targets/PushTable.h"

namespace game {

class NetObjectComponant;

/// A component that receives pushes, as the player and each piece of its logic do. See PushTable.
class NetComponant : public Componant, public INetReciver {
public:
    void BindPushes(PushTable& pushes) override {}

    /// Set by the NetObjectComponant of its entity.
    Weak<NetObjectComponant> netObject;
};

} // namespace game
