#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Puts a copy of a template, or of another node, on its own node.
class AddPrefab final : public Component {
public:
    static void Describe(Class<AddPrefab>& c);

    Ref<Node> m_child;

private:
    void OnCreate() override;
};

} // namespace game
