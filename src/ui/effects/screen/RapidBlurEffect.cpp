/*
 * Hands the blur's reach to the shader on every pass, so a new BlurSpreadSize needs no further
 * call.
 */
#include "ui/effects/screen/RapidBlurEffect.h"

#include "base/Class.h"
#include "engine/render/Material.h"

namespace game {

void RapidBlurEffect::Describe(Class<RapidBlurEffect>& c) {
    c.Base<PostEffectBaseEffect>();
    c.Field<&RapidBlurEffect::BlurSpreadSize>();
}

void RapidBlurEffect::SetParameters(Material& material) {
    material.SetFloat("_Distance", BlurSpreadSize);
}

} // namespace game
