#pragma once

#include "net/targets/NetComponant.h"
#include "net/targets/NetTargetSet.h"

namespace game {

/// Gives its entity a target set, in which it registers every NetComponant that is there or comes later.
class NetObjectComponant : public Componant {
public:
    NetTargetSet targetSet;

protected:
    void Awake() override;
    void OnDestroy() override { targetSet.Clear(); }

private:
    void Register(const Ref<Componant>& component);
};

} // namespace game
