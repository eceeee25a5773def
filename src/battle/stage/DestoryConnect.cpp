/*
 * Reports the destruction of a node to whoever subscribed, and gives one-off objects a timed end,
 * a fade and a followed x. DestoryConnect is shared per node through Of, while AutoDestoryObj
 * works by its own routine and callbacks.
 */
#include "battle/stage/DestoryConnect.h"

#include "base/Class.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

namespace game::stage {

void DestoryConnect::Describe(Class<DestoryConnect>& c) {
    c.Base<StageObject>();
}

Ref<DestoryConnect> DestoryConnect::Of(const Ref<Node>& node) {
    // A null node gives a null watch, so callers must check before they subscribe.
    return node ? node->GetOrAdd<DestoryConnect>() : nullptr;
}

void DestoryConnect::OnDestroy() {
    StageObject::OnDestroy();
    if (!Connect.IsEmpty())
        Connect.Raise(node());
}

void AutoDestoryObj::Describe(Class<AutoDestoryObj>& c) {
    c.Base<Component>();
    // Writing the property goes through SetTime and so starts the countdown too.
    c.Property<&AutoDestoryObj::time, &AutoDestoryObj::SetTime>();
}

void AutoDestoryObj::SetTime(float seconds) {
    m_time = seconds;
    StartRoutine(DestroyLater(seconds));
}

Routine AutoDestoryObj::DestroyLater(float seconds) {
    co_await Seconds(seconds);
    node()->Destroy();
}

void AutoDestoryObj::FadeOut(float delay, float t) {
    const Ref<CanvasGroup> group = node()->GetOrAdd<CanvasGroup>();
    group->SetAlpha(1);
    // Alpha stays 1 through the delay, then falls to 0 over `t`; this does not destroy the node.
    Tween::Drive(node(), t, [group](float x) { group->SetAlpha(1 - x); })->SetDelay(delay);
}

void AutoDestoryObj::OnStart() {
    if (startAction)
        startAction();
}

void AutoDestoryObj::OnUpdate() {
    if (!m_bindX)
        return;
    const Vector3 at = node()->position();
    node()->SetPosition({m_bindX->position().x, at.y, at.z});
}

void AutoDestoryObj::OnDestroy() {
    // Runs however the node came to its end, not just after the countdown.
    if (comAction)
        comAction();
}

} // namespace game::stage
