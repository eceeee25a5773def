/*
 * Makes the material on first use and refreshes its parameters before every pass.
 */
#include "ui/effects/screen/PostEffectBaseEffect.h"

#include "engine/render/Material.h"

namespace game {

const Ref<Material>& PostEffectBaseEffect::_Material() {
    // A failed search is repeated on the next call; once the material exists, a new ShaderName has
    // no effect.
    if (!_material)
        if (const Ref<Shader> shader = Shader::Find(ShaderName))
            _material = New<Material>(shader);
    return _material;
}

Ref<Material> PostEffectBaseEffect::PreparePass() {
    if (_Material())
        SetParameters(*_material);
    return _material;
}

} // namespace game
