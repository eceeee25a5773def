/*
 * Takes the frame time off `deleteTime` at each update and deletes the node once it falls below
 * zero, not at exactly zero.
 */
#include "shell/helpers/scene/Deleter.h"

#include "base/Class.h"
#include "engine/scene/GameTime.h"
#include "resources/sets/BaseResourceSet.h"

namespace game {

void Deleter::Describe(Class<Deleter>& c) {
    c.Base<Component>();
    c.Field<&Deleter::deleteTime>();
}

void Deleter::OnUpdate() {
    deleteTime -= GameTime::delta();
    if (deleteTime < 0)
        BaseResourceSet::DeleteInstance(node(), false);
}

} // namespace game
