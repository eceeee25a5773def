/*
 * A click on a button that is not interactable raises nothing.
 */
#include "engine/canvas/controls/Button.h"

#include "base/Class.h"

namespace game {

void Button::Describe(Class<Button>& c) {
    c.Base<Control>();
    c.Field<&Button::onClick>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable())
        onClick.Raise();
}

} // namespace game
