/*
 * Sends a ring outward whose distance follows from the time since waveStartTime, so setting that
 * field to now starts the ring afresh. WaterWaveEffect does so when enabled and can fade its
 * strength; ClickWaterWaveEffect does so at the pointer.
 */
#include "ui/effects/screen/WaterWaveEffect.h"

#include "base/Class.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"

namespace game {

void RippleEffect::Describe(Class<RippleEffect>& c) {
    c.Base<PostEffectBaseEffect>();
    c.Field<&RippleEffect::distanceFactor>();
    c.Field<&RippleEffect::timeFactor>();
    c.Field<&RippleEffect::totalFactor>();
    c.Field<&RippleEffect::waveWidth>();
    c.Field<&RippleEffect::waveSpeed>();
}

void RippleEffect::SetParameters(Material& material) {
    material.SetFloat("_distanceFactor", distanceFactor);
    material.SetFloat("_timeFactor", timeFactor);
    material.SetFloat("_totalFactor", totalFactor);
    material.SetFloat("_waveWidth", waveWidth);
    // Subtracted as doubles and only then narrowed, so a long running time costs no precision. Two
    // seconds at speed 0.3 give 0.6.
    material.SetFloat("_curWaveDis", static_cast<float>(GameTime::now() - waveStartTime) * waveSpeed);
}

void WaterWaveEffect::SetAttenuationTime(float t) {
    totalFactor = startTotalFactor;
    _nowTime = 0;
    _allTime = t;
}

void WaterWaveEffect::OnEnable() {
    waveStartTime = GameTime::now();
}

void WaterWaveEffect::OnUpdate() {
    // Also leaves when no fade was asked for, as both times start at 0, so the division below has
    // a positive divisor.
    if (_nowTime >= _allTime)
        return;
    // Capped at _allTime so that the strength ends at exactly 0. Half a second into a fade of 2,
    // it is 75%.
    _nowTime = std::min(_nowTime + GameTime::delta(), _allTime);
    totalFactor = startTotalFactor * (_allTime - _nowTime) / _allTime;
}

void ClickWaterWaveEffect::OnUpdate() {
    if (!Input::Current().IsPointerHeld())
        return;
    const Vector2 pointer = Input::Current().pointerPosition();
    const Vector2 screen = Engine::Current().screenSize();
    startPos = {pointer.x / screen.x, pointer.y / screen.y, 0, 0};
    // Renewed every frame while the pointer is held, so the ring spreads only after release.
    waveStartTime = GameTime::now();
}

void ClickWaterWaveEffect::SetParameters(Material& material) {
    // Without this call the shared ring values would not reach the material.
    RippleEffect::SetParameters(material);
    material.SetVector("_startPos", startPos);
}

} // namespace game
