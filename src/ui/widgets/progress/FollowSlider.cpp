/*
 * Compares the slider on its own node with the followed one each frame, and moves its own by a
 * fixed step or straight to the target.
 */
#include "ui/widgets/progress/FollowSlider.h"

#include "base/Class.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/Node.h"

namespace game {

void FollowSlider::Describe(Class<FollowSlider>& c) {
    c.Base<Component>();
    c.Field<&FollowSlider::m_follow>();
    c.Field<&FollowSlider::m_speed>();
    c.Method<&FollowSlider::Sync>();
}

void FollowSlider::OnCreate() {
    mySlider = node()->Get<Slider>();
}

void FollowSlider::Sync() {
    if (mySlider && m_follow)
        mySlider->SetValue(m_follow->value());
}

void FollowSlider::OnUpdate() {
    if (!mySlider || !m_follow)
        return;
    // The last step may overshoot: 0.505 above a target of 0.5 drops to 0.495, and the next frame
    // lifts it to 0.5.
    if (mySlider->value() > m_follow->value())
        mySlider->SetValue(mySlider->value() - m_speed);
    else if (mySlider->value() != m_follow->value()) // most frames the two agree, and the bar need not be shown again
        mySlider->SetValue(m_follow->value());
}

} // namespace game
