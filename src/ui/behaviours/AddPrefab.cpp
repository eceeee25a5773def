/*
 * Clones m_child onto its own node when created, then resets the copy's local placement.
 */
#include "ui/behaviours/AddPrefab.h"

#include "engine/scene/Node.h"

namespace game {

void AddPrefab::Describe(Class<AddPrefab>& c) {
    c.Base<Component>();
    c.Field<&AddPrefab::m_child>();
}

void AddPrefab::OnCreate() {
    m_child->Clone(node())->ResetLocal();
}

} // namespace game
