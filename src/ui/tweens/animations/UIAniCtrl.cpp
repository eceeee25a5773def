/*
 * Plays one of two effects on the node: a shake in x and y, or a pop that shrinks it almost at
 * once and then grows it back. The scale recorded at creation is both the size to grow back to and
 * the test of whether a pop may start.
 */
#include "ui/tweens/animations/UIAniCtrl.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

namespace game {

namespace {

constexpr Vector3 ShrunkScale{0.1f, 0.1f, 0.1f};
constexpr float ShrinkSeconds = 0.001f;

[[noreturn]] void ThrowNoStates() {
    Throw(ErrorKind::NotSupported, "UIAniCtrl does not implement states");
}

} // namespace

void UIAniCtrl::Describe(Class<UIAniCtrl>& c) {
    c.Base<UIAniBase>();
    c.Field<&UIAniCtrl::isAuto>();
    c.Field<&UIAniCtrl::AutoAniType>();
    c.Field<&UIAniCtrl::aniDuration>();
    c.Field<&UIAniCtrl::ShakeOffset>();
    c.Method<&UIAniCtrl::Shake>();
    c.Method<&UIAniCtrl::ScaleToSelf>();
}

void UIAniCtrl::OnCreate() {
    selfScale = node()->localScale();
}

void UIAniCtrl::OnEnable() {
    if (isAuto)
        StartAni(AutoAniType);
}

void UIAniCtrl::StartAni(AniType type) {
    // A type left at its default of 0 matches neither branch and does nothing.
    if (type == AniType::ScaleToSelf)
        ScaleToSelf();
    else if (type == AniType::Shake)
        Shake();
}

void UIAniCtrl::Shake() {
    TweenShake(node(), {.strength = {ShakeOffset, ShakeOffset, 0}}, aniDuration);
}

void UIAniCtrl::ScaleToSelf() {
    // During a pop the scale differs from the recorded one, so a second call is ignored instead of
    // starting a competing tween.
    if (!Near(node()->localScale(), selfScale))
        return;
    // Growing back belongs to the tween, so that a node hidden in between is not left shrunk for good.
    TweenScale(node(), ShrunkScale, ShrinkSeconds)->OnComplete([own = node(), to = selfScale, seconds = aniDuration] {
        // Uses the captured values only, since the component may be gone by now.
        TweenScale(own, to, seconds);
    });
}

void UIAniCtrl::EnterState() {
    ThrowNoStates();
}

void UIAniCtrl::StayState() {
    ThrowNoStates();
}

void UIAniCtrl::ExitState() {
    ThrowNoStates();
}

} // namespace game
