#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

class Camera;
class UIEffect;
class UINodeEffects;

/// Effects are not cut off by a scroll view, so this hides them while `inRrect` lies outside `rect`.
class EffectInRect final : public Component {
public:
    static void Describe(Class<EffectInRect>& c);

    void AddUIEffect(const Ref<UIEffect>& effect);

    Ref<Camera> rootCamera;
    Ref<Node> rect;
    Ref<Node> inRrect;
    Ref<UINodeEffects> uINodeEffects;
    /// Tests the position moved by each of the two offsets of `inRrect`, instead of the position itself.
    bool useRectCal = false;

private:
    void OnUpdate() override;

    List<Ref<UIEffect>> uIEffects;
};

} // namespace game
