/*
 * Sets the brightness of a ColorAdjustEffect on its node to 0, raises it over m_showTime and then
 * destroys the effect. ShowEffect only prepares this; OnUpdate does the rest, and a null
 * adjustEffect means that no fade is running.
 */
#include "ui/effects/screen/BlackScreenEffect.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "ui/effects/screen/ColorEffects.h"

namespace game {

namespace {

// Building the next window stalls a frame, which must not use up the fade.
constexpr float StalledFrame = 0.2f;

} // namespace

void BlackScreenEffect::Describe(Class<BlackScreenEffect>& c) {
    c.Base<Component>();
    c.Field<&BlackScreenEffect::m_showTime>();
}

void BlackScreenEffect::OnDestroy() {
    NodeSingleton::OnDestroy();
    callBack = nullptr;
}

void BlackScreenEffect::ShowEffect(Action<> addUICallback) {
    callBack = std::move(addUICallback);
    adjustEffect = node()->GetOrAdd<ColorAdjustEffect>();
    adjustEffect->brightness = 0;
    showTime = 0;
}

void BlackScreenEffect::OnUpdate() {
    if (!adjustEffect)
        return;
    if (GameTime::delta() < StalledFrame) {
        showTime += GameTime::delta();
        // With m_showTime 0 the first counted frame ends the fade, so the division is not reached.
        if (showTime < m_showTime)
            adjustEffect->brightness = showTime / m_showTime;
        else
            std::exchange(adjustEffect, nullptr)->DestroyComponentNow();
    }
    // Emptied before the call, so it runs once and may itself call ShowEffect with a new callback.
    // It also runs on a stalled frame.
    Invoke(std::exchange(callBack, nullptr));
}

} // namespace game
