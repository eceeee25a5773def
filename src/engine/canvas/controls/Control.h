#pragma once

#include "base/Enum.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace game {

class Graphic;
class Sprite;

/// How a control shows that it is pressed or not interactable.
GAME_ENUM(Transition, None, Tint, SpriteSwap);

/// The base of everything that the player operates. A control that is not interactable still takes the pointer from
/// what lies behind it; it only does nothing with it.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Class<Control>& c);

    bool interactable() const { return operable; }
    void SetInteractable(bool interactable);

    /// The graphic that shows the state: the one given, or else the one on the control's node.
    Ref<Graphic> targetGraphic() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Graphic> target;
    Transition transition = Transition::Tint;
    Color pressedTint{0.8f, 0.8f, 0.8f};
    Color disabledTint{0.7f, 0.7f, 0.7f};
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    void ShowState();

    bool operable = true;
    bool pressed = false;
};

} // namespace game
