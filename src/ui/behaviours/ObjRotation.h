#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

/// Spins nodes about their own axes. While it is paused they settle, lying on their backs.
class ObjRotation final : public Component {
public:
    static void Describe(Class<ObjRotation>& c);

    List<Ref<Node>> rotateObj;
    List<Vector3> speed3; // for each node, in hundreds of degrees a second
    bool isPause = false;

private:
    void OnStart() override { isPause = false; }
    void OnUpdate() override;
};

} // namespace game
