/*
 * Describes the mask's base and its one property, written through `SetShowGraphic`.
 */
#include "engine/canvas/Clipping.h"

#include "base/Class.h"

namespace game {

void Mask::Describe(Class<Mask>& c) {
    c.Base<CanvasComponent>();
    c.Property<&Mask::showGraphic, &Mask::SetShowGraphic>();
}

} // namespace game
