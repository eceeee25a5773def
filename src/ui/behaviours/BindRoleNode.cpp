/*
 * Indexes a model's attachment nodes by name, and gathers its body renderers when none were
 * listed.
 */
#include "ui/behaviours/BindRoleNode.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"

namespace game {

void BindRoleNode::Describe(Class<BindRoleNode>& c) {
    c.Base<Component>();
    c.Field<&BindRoleNode::nodes>();
    c.Field<&BindRoleNode::m_renderers>();
    c.Field<&BindRoleNode::m_aniNames>();
}

void BindRoleNode::OnCreate() {
    // The names are read once, here, so a node renamed later is still found under its old name.
    for (const Ref<Node>& point : nodes)
        nodes1.Set(point->name(), point);
    // A prototype is skipped, so its list stays as authored.
    if (m_renderers.IsEmpty() && !node()->isPrototype())
        CollectRenders();
}

Ref<Node> BindRoleNode::GetNode(const std::string& k) const {
    return nodes1.Get(k);
}

void BindRoleNode::CollectRenders() {
    m_renderers = node()->GetAllBelow<Renderer>(Search::All).FindAll([](const Ref<Renderer>& renderer) {
        return Is<MeshRenderer>(renderer) || Is<SkinnedMeshRenderer>(renderer);
    });
}

} // namespace game
