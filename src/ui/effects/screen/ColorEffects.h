/*
 * Two screen passes that differ in their shader and the values they hand it, while the base class
 * makes the material and calls SetParameters.
 */
#pragma once

#include "ui/effects/screen/PostEffectBaseEffect.h"

namespace game {

class ColorAdjustEffect final : public PostEffectBaseEffect {
public:
    static void Describe(Class<ColorAdjustEffect>& c);

    ColorAdjustEffect() : PostEffectBaseEffect("Camera/ColorAdjustEffect") {}

    // BlackScreenEffect drives this from 0 up towards 1, then destroys the component.
    float brightness = 1;
    float contrast = 1;
    float saturation = 1;

private:
    void SetParameters(Material& material) override;
};

/// Makes transparent what still has its camera's background colour.
class ColorCullEffect final : public PostEffectBaseEffect {
public:
    ColorCullEffect() : PostEffectBaseEffect("Camera/ColorCullEffect") {}

private:
    void SetParameters(Material& material) override;
};

} // namespace game
