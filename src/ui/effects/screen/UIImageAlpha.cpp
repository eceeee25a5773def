/*
 * Gives the node's graphic a material of its own and writes the four edge fades into it. OnStart
 * does this once; later changes reach the material through DoEffect, called directly or by
 * OnUpdate while m_update is on.
 */
#include "ui/effects/screen/UIImageAlpha.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace game {

const Ref<Material>& PostImageEffectBaseEffect::_Material() {
    if (!_material)
        if (const Ref<Shader> shader = Shader::Find(ShaderName))
            _material = New<Material>(shader);
    return _material;
}

void UIImageAlpha::Describe(Class<UIImageAlpha>& c) {
    c.Base<Component>();
    c.Field<&UIImageAlpha::leftX>();
    c.Field<&UIImageAlpha::rightX>();
    c.Field<&UIImageAlpha::topY>();
    c.Field<&UIImageAlpha::bottomY>();
    c.Field<&UIImageAlpha::alphaSmooth>();
    c.Field<&UIImageAlpha::m_update>();
}

void UIImageAlpha::OnStart() {
    DoEffect();
    // The node must have a Graphic by now.
    node()->Get<Graphic>()->SetMaterial(_Material());
}

void UIImageAlpha::OnUpdate() {
    if (m_update)
        DoEffect();
}

void UIImageAlpha::DoEffect() {
    const Ref<Material>& material = _Material();
    if (!material)
        return;
    material->SetFloat("_AlphaLX", leftX * 2);
    // Left and bottom count up from 0, right and top down from 1: this is 1 - 2 * rightX, so
    // rightX 0 gives 1 and 0.1 gives 0.8, while leftX 0.1 gives 0.2.
    material->SetFloat("_AlphaRX", (1 - rightX - 0.5f) * 2);
    material->SetFloat("_AlphaTY", (1 - topY - 0.5f) * 2);
    material->SetFloat("_AlphaBY", bottomY * 2);
    material->SetFloat("_AlphaPower", alphaSmooth);
}

} // namespace game
