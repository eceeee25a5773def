#pragma once

#include "base/Callback.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace game {

/// The colour and drawing order of one piece of an illustration. The colour shows on the sprite renderer or the graphic
/// of its node; any other kind of piece listens to the callbacks.
class UISpriteMeshInstance final : public Component {
public:
    static void Describe(Class<UISpriteMeshInstance>& c);

    /// With `alpha` multiplied in.
    Color color() const { return mColor.WithAlpha(mColor.a * m_alpha); }
    void SetColor(Color color);
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    float OrderScale() const { return mOrderScale; }
    /// Once it is 0 or less it stays.
    void SetOrderScale(float scale);
    int OrderChange() const { return mOrderChange; }
    void SetOrderChange(int change);

    float _alpha = 1; // for clips: it becomes `alpha` every frame

    Action<> colorChangeCallback;
    Action<> orderScaleChangeCallback;
    Action<> orderChangeCallback;

private:
    void OnUpdate() override { SetAlpha(_alpha); }
    void ShowColor();

    Color mColor = Color::White;
    float m_alpha = 1;
    int mOrderChange = 0;
    float mOrderScale = 1;
};

} // namespace game
