#pragma once

#include "engine/math/Vector.h"
#include "ui/NodeSingleton.h"

namespace game {

class Camera;

/// Sparkles where the player taps and drags. They appear below this node, on the layer Top.
class MouseEffect final : public NodeSingleton<MouseEffect> {
public:
    static void Describe(Class<MouseEffect>& c);

    /// Shows nothing at the place of the last sparkle, or too soon after it.
    void AddMouseEffect(Vector3 downPos);

    Ref<Camera> m_camera;
    float m_addOffsetTime = 0.1f; // the least time between two sparkles

private:
    void OnUpdate() override;

    float addOffsetTime = 0;
    bool isDown = false;
    Vector3 lastPos;
};

} // namespace game
