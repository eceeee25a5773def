#pragma once

#include "engine/scene/Component.h"

namespace game {

class Slider;

/// A trailing bar: it drops slowly to the slider it follows, and rises at once.
class FollowSlider final : public Component {
public:
    static void Describe(Class<FollowSlider>& c);

    /// Takes the followed value at once.
    void Sync();

    Ref<Slider> m_follow;
    /// The drop of each frame.
    float m_speed = 0.01f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Slider> mySlider;
};

} // namespace game
