/*
 * Blocks the button from the start event of a listed tween. The end is found by polling: each
 * fixed step checks whether any tween still runs and unblocks the button once none does.
 * `bBlocked` keeps overlapping tweens from switching the components more than once.
 */
#include "ui/tweens/UITweenBlock.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "ui/core/Setters.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game {

void UITweenBlock::Describe(Class<UITweenBlock>& c) {
    c.Base<Component>();
    c.Field<&UITweenBlock::effectTweens>();
}

void UITweenBlock::OnStart() {
    if (effectTweens.IsEmpty())
        MyLog::LogWarning("no effect tween set,check remove the script " + node()->name());
    for (const Ref<UINodeBaseTween>& tween : effectTweens)
        if (tween)
            tween->startEvent.Add<&UITweenBlock::StartCheckTween>(this);
    if (IsAnyRunning()) // one that started earlier in this frame
        StartCheckTween();
}

void UITweenBlock::StartCheckTween() {
    // The exchange gives the old value, so a second tween that starts during a block changes
    // nothing.
    if (!std::exchange(bBlocked, true))
        BlockClick(true);
}

void UITweenBlock::OnFixedStep() {
    if (bBlocked && !IsAnyRunning()) {
        bBlocked = false;
        BlockClick(false);
    }
}

bool UITweenBlock::IsAnyRunning() const {
    return effectTweens.Exists([](const Ref<UINodeBaseTween>& tween) { return tween && tween->effectIng(); });
}

void UITweenBlock::BlockClick(bool block) {
    SetInteractable(node()->Get<Button>(), !block);
    // The listener is optional; a node without one is blocked through its button alone.
    if (const auto listener = node()->Get<EventTriggerListener>())
        listener->SetEnabled(!block);
}

} // namespace game
