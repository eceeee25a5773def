#include "framework/entity/Componant.h"

#include "framework/entity/Entity.h"

namespace game {

void Componant::DestroyImmediately() {
    const Ref<Componant> self(this);
    if (!std::exchange(_validate, false))
        return;
    if (const Ref<Entity> holder = entity(); !holder.IsNull())
        holder->Remove(self);
    MarkDestroyed();
}

List<Ref<Componant>> Componant::Siblings() const {
    return entity()->Components();
}

} // namespace game
