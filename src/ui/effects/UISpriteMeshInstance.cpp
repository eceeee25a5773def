/*
 * Pushes one colour, with the alpha multiplied in, to the renderer on the same node and tells
 * listeners of changes. Both colour setters end in ShowColor, while the order setters store a
 * value and call back. OnUpdate passes `_alpha` to SetAlpha every frame, so a value given to
 * SetAlpha alone lasts only until the next update.
 */
#include "ui/effects/UISpriteMeshInstance.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

void UISpriteMeshInstance::Describe(Class<UISpriteMeshInstance>& c) {
    c.Base<Component>();
    c.Field<&UISpriteMeshInstance::mColor>();
    c.Field<&UISpriteMeshInstance::_alpha>();
    c.Field<&UISpriteMeshInstance::mOrderChange>();
    c.Field<&UISpriteMeshInstance::mOrderScale>();
}

void UISpriteMeshInstance::SetColor(Color color) {
    if (std::exchange(mColor, color) != color)
        ShowColor();
}

void UISpriteMeshInstance::SetAlpha(float alpha) {
    // Comparing with the old value keeps the per-frame call from OnUpdate from firing the callback
    // while alpha stands still.
    if (std::exchange(m_alpha, alpha) != alpha)
        ShowColor();
}

void UISpriteMeshInstance::SetOrderScale(float scale) {
    // Tests the stored scale, not the new one: SetOrderScale(0) is stored and announced, and a
    // later SetOrderScale(2) is ignored.
    if (mOrderScale <= 0)
        return;
    mOrderScale = scale;
    Invoke(orderScaleChangeCallback);
}

void UISpriteMeshInstance::SetOrderChange(int change) {
    mOrderChange = change;
    Invoke(orderChangeCallback);
}

void UISpriteMeshInstance::ShowColor() {
    if (const auto sprite = node()->Get<SpriteRenderer>())
        sprite->color = color();
    else if (const auto graphic = node()->Get<Graphic>())
        graphic->SetTint(color());
    Invoke(colorChangeCallback);
}

} // namespace game
