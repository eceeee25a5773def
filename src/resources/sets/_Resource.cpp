/*
 * Takes the node out of its set, clearing resourceSet first so that a second call does nothing.
 */
#include "resources/sets/_Resource.h"

#include "engine/scene/Node.h"
#include "resources/sets/BaseResourceSet.h"

namespace game {

void _Resource::RemoveFromResourceSet() {
    if (const Ref<BaseResourceSet> owner = std::exchange(resourceSet, nullptr))
        owner->_DeleteInstanceNoDestory(node());
}

} // namespace game
