/*
 * Keeps two flags, whether the control is operable and whether it is pressed, and turns them into
 * the look of one graphic. Whatever changes a flag ends in `ShowState`, which works out the look
 * afresh from both.
 */
#include "engine/canvas/controls/Control.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Node.h"

namespace game {

void Control::Describe(Class<Control>& c) {
    c.Base<Component>();
    c.Property<&Control::interactable, &Control::SetInteractable>();
    c.Field<&Control::target>();
    c.Field<&Control::transition>();
    c.Field<&Control::pressedTint>();
    c.Field<&Control::disabledTint>();
    c.Field<&Control::pressedSprite>();
    c.Field<&Control::disabledSprite>();
}

void Control::SetInteractable(bool interactable) {
    // While the control is not running only the flag is stored; `OnEnable` shows it later.
    if (std::exchange(operable, interactable) != interactable && running())
        ShowState();
}

Ref<Graphic> Control::targetGraphic() const {
    return target ? target : node()->Get<Graphic>();
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed = running();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    pressed = false;
    ShowState();
}

void Control::OnDisable() {
    // Forgotten here, so that a press held at this moment does not show again when the control is
    // enabled.
    pressed = false;
    ShowState();
}

void Control::ShowState() {
    const Ref<Graphic> graphic = targetGraphic();
    if (!graphic)
        return;
    // Disabled wins over pressed, so a press on a control that is not interactable is recorded but
    // not seen. With `Transition::None`, neither branch below touches the graphic.
    const bool disabled = !operable && running();
    if (transition == Transition::Tint)
        graphic->SetTint(disabled ? disabledTint : pressed ? pressedTint : Color::White);
    else if (const Ref<Image> image = As<Image>(graphic); image && transition == Transition::SpriteSwap)
        image->SetStateSprite(disabled ? disabledSprite : pressed ? pressedSprite : nullptr);
}

} // namespace game
