#pragma once

#include "ui/touch/RayEventListener.h"

namespace game {

/// Makes its node's rectangle swallow the ray events of whatever lies behind it.
class RayEventBlock final : public Component {
public:
    static void Describe(Class<RayEventBlock>& c);

    float m_z = 0; // of the collider's centre
    List<RayEventType> m_blockTypes{RayEventType::Click, RayEventType::Down, RayEventType::Up};

private:
    void OnCreate() override;
    void OnUpdate() override { FitBox(); }
    void FitBox();

    Ref<BoxCollider> myBox;
};

} // namespace game
