#include "net/targets/NetObjectComponant.h"

#include "framework/entity/Entity.h"

namespace game {

void NetObjectComponant::Awake() {
    for (const Ref<NetComponant>& component : GetComponents<NetComponant>())
        Register(component);
    entity()->onAddComponent.Add<&NetObjectComponant::Register>(this);
}

void NetObjectComponant::Register(const Ref<Componant>& component) {
    if (const Ref<NetComponant> reciver = As<NetComponant>(component)) {
        reciver->netObject = this;
        targetSet.RegReciver(reciver);
    }
}

} // namespace game
