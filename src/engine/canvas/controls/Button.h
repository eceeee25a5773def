/*
 * Adds a click event to the pressed and disabled looks that the base class shows.
 */
#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Control.h"

namespace game {

class Button : public Control, public IPointerClickHandler {
public:
    static void Describe(Class<Button>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick{this};
};

} // namespace game
