#pragma once

#include "base/Dict.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

class Renderer;

/// On the root of a character model: the nodes that effects are attached to, and the renderers that make up its body.
class BindRoleNode final : public Component {
public:
    static void Describe(Class<BindRoleNode>& c);

    /// By its name; null when there is none.
    Ref<Node> GetNode(const std::string& k) const;

    // For authors. GetNode knows only the nodes that were listed when the model was created.
    void AddNode(const Ref<Node>& v) { nodes.Add(v); }
    void CollectRenders();

    List<Ref<Node>> nodes;
    /// The renderers whose colours and looks a fighter changes: the meshes and skinned meshes below it. Collected
    /// when the model is created if none are listed.
    List<Ref<Renderer>> m_renderers;
    /// The clips that a fighter of this model loads ahead.
    List<std::string> m_aniNames;

private:
    void OnCreate() override;

    Dict<std::string, Ref<Node>> nodes1;
};

/// Marks a node that effects are attached to.
class BindEffectNode final : public Component {};

} // namespace game
