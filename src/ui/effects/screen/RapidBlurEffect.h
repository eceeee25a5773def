#pragma once

#include "ui/effects/screen/PostEffectBaseEffect.h"

namespace game {

/// Softens the camera's whole picture, as behind a close-up.
class RapidBlurEffect final : public PostEffectBaseEffect {
public:
    static void Describe(Class<RapidBlurEffect>& c);

    RapidBlurEffect() : PostEffectBaseEffect("Camera/RapidBlurEffect") {}

    float BlurSpreadSize = 0.004f; // the blur's reach, in shares of the picture

private:
    void SetParameters(Material& material) override;
};

} // namespace game
