#pragma once

#include "engine/math/Vector.h"
#include "ui/effects/screen/PostEffectBaseEffect.h"

namespace game {

/// A ring of ripples that runs outward over the camera's picture.
class RippleEffect : public PostEffectBaseEffect {
public:
    static void Describe(Class<RippleEffect>& c);

    float distanceFactor = 60; // how close the crests are
    float timeFactor = -30;
    float totalFactor = 1; // how strongly they bend the picture
    float waveWidth;       // of the ring, in screen heights
    float waveSpeed = 0.3f;

protected:
    RippleEffect(std::string shaderName, float waveWidth)
        : PostEffectBaseEffect(std::move(shaderName)), waveWidth(waveWidth) {}

    void SetParameters(Material& material) override;

    double waveStartTime = 0;
};

/// From the middle of the screen, whenever it is enabled.
class WaterWaveEffect final : public RippleEffect {
public:
    WaterWaveEffect() : RippleEffect("Camera/WaterWaveEffect", 40) {}

    /// Brings back the authored strength, and fades it to nothing in `t` seconds.
    void SetAttenuationTime(float t);

private:
    void OnCreate() override { startTotalFactor = totalFactor; }
    void OnEnable() override;
    void OnUpdate() override;

    float startTotalFactor = 1;
    float _nowTime = 0;
    float _allTime = 0;
};

/// From the finger, when it is lifted.
class ClickWaterWaveEffect final : public RippleEffect {
public:
    ClickWaterWaveEffect() : RippleEffect("Camera/ClickWaterWaveEffect", 0.3f) {}

    Vector4 startPos{0.5f, 0.5f, 0, 0}; // in fractions of the screen

private:
    void OnUpdate() override;
    void SetParameters(Material& material) override;
};

} // namespace game
