#pragma once

#include "engine/render/ScreenEffect.h"
#include <string>

namespace game {

/// A full-screen pass through a material of its own, made from a shader that is found by name.
class PostEffectBaseEffect : public ScreenEffect {
public:
    Ref<Material> PreparePass() final;
    /// Null while there is no such shader.
    const Ref<Material>& _Material();

    std::string ShaderName;

protected:
    explicit PostEffectBaseEffect(std::string shaderName) : ShaderName(std::move(shaderName)) {}
    virtual void SetParameters(Material& material) = 0;

private:
    Ref<Material> _material;
};

} // namespace game
