/*
 * Forwards a changed colour to the listeners while Value() still returns the old one.
 */
#include "battle/stage/fighters/ColorCtrlSet.h"

namespace game::stage {

ColorCtrlSet::ColorCtrlSet(Color v) : ValueCrtlSet<Color>([] { return New<ValueCrtl<Color>>(); }, v) {}

void ColorCtrlSet::OnValueChangeImp(Color old, Color v_new) {
    OnValueChange.Raise(old, v_new);
}

} // namespace game::stage
