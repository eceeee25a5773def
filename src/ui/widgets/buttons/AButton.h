#pragma once

// The game's button, beside the engine's Button on the same node. It shrinks while it is pressed, can look disabled,
// and blocks all input for a moment after each click, so that a double tap does nothing twice.
//
// `onClick` of the engine's button respects Enable; `clickCallBack` is raised whatever Enable says.

#include "engine/math/Color.h"
#include "ui/widgets/buttons/AClickWidget.h"

namespace game {

class Button;
class Label;
class Sprite;
class Tween;

class AButton : public AClickWidget, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Class<AButton>& c);

    /// Whether the engine's button is interactable. One that has a label also turns grey.
    bool Enable() const { return isEnable; }
    void SetEnable(bool v);
    /// Only the look: the button stays clickable, for example to explain what is lacking.
    bool ShowEnable() const { return isShowEnable; }
    void SetShowEnable(bool v);
    void SetText(const std::string& v);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool m_tweenEffect = true;
    /// The seconds for which a click blocks input.
    float m_eventOffsetTime = 0.2f;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    const Ref<Label>& Caption();
    bool HasDisabledSprite() const;
    void ShowCaption(bool enabled);
    void ScaleTo(Vector3 scale);

    Ref<Button> m_button;
    Ref<Label> m_text;
    Color m_textColor = Color::White;
    Ref<Sprite> m_sprite;
    Vector3 m_baseScale = Vector3::One;
    Ref<Tween> btnTween;
    bool isEnable = true;
    bool isShowEnable = true;
    bool isSetShowEnableOnBeforeAwake = false;
};

} // namespace game
