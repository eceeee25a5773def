/*
 * Copies the current values into the material each time PreparePass asks for them, so a changed
 * field or camera background shows on the next pass.
 */
#include "ui/effects/screen/ColorEffects.h"

#include "engine/render/Material.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace game {

void ColorAdjustEffect::Describe(Class<ColorAdjustEffect>& c) {
    c.Base<PostEffectBaseEffect>();
    c.Field<&ColorAdjustEffect::brightness>();
    c.Field<&ColorAdjustEffect::contrast>();
    c.Field<&ColorAdjustEffect::saturation>();
}

void ColorAdjustEffect::SetParameters(Material& material) {
    material.SetFloat("_Brightness", brightness);
    material.SetFloat("_Saturation", saturation);
    material.SetFloat("_Contrast", contrast);
}

void ColorCullEffect::SetParameters(Material& material) {
    // Without a camera on the node, the material keeps the colour it has.
    if (const auto camera = node()->Get<Camera>())
        material.SetColor("_MainColor", camera->background);
}

} // namespace game
