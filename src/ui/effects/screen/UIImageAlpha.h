#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class Material;

/// An effect on one image, through a material of its own that is made from a shader found by name.
class PostImageEffectBaseEffect : public Component {
public:
    /// Null while there is no such shader.
    const Ref<Material>& _Material();

    std::string ShaderName;

protected:
    explicit PostImageEffectBaseEffect(std::string shaderName) : ShaderName(std::move(shaderName)) {}

private:
    Ref<Material> _material;
};

/// Fades the image on its node towards its edges.
class UIImageAlpha final : public PostImageEffectBaseEffect {
public:
    static void Describe(Class<UIImageAlpha>& c);

    UIImageAlpha() : PostImageEffectBaseEffect("ImageEffect/ImgAlpha") {}

    void DoEffect();

    // How far each fade reaches in, as a fraction of the image.
    float leftX = 0;
    float rightX = 0;
    float topY = 0;
    float bottomY = 0;
    float alphaSmooth = 1; // the exponent of the fades
    bool m_update = false; // follows changes of these every frame

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace game
