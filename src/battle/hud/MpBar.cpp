/*
 * Splits an MP ratio into a multiple for a label and a remainder for a bar, then writes both to
 * the widgets that are there. Both ways in, current with maximum or a ready ratio, go through
 * OfRatio and so round alike.
 */
#include "battle/hud/MpBar.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"

#include <cmath>

namespace game::hud {
namespace {

// The negated comparison also sends a NaN ratio down the plain branch, away from the integer cast.
MpBarShow OfRatio(double ratio) {
    // The threshold and the fraction are those of single precision, as the bar has always drawn them.
    if (!(ratio > static_cast<double>(1.001f)))
        return {{}, ratio};
    int n = static_cast<int>(ratio);
    const float fraction = static_cast<float>(ratio) - static_cast<float>(n);
    // Within 0.001 above a whole number, one multiple goes back to the bar: 3.0 gives "*2" and
    // 1.0, while 2.5 gives "*2" and 0.5.
    if (std::abs(fraction) <= 0.001f)
        --n;
    return {"*" + std::to_string(n), ratio - n};
}

void Show(const Ref<Slider>& bar, const Ref<Label>& multiple, const MpBarShow& shown) {
    SetBar(bar, static_cast<float>(shown.fill));
    if (multiple && multiple->text() != shown.multiple)
        multiple->SetText(shown.multiple);
}

} // namespace

MpBarShow MpBarOf(double current, double max) {
    return OfRatio(max > 0 ? current / max : 0);
}

void ShowMpBar(const Ref<Slider>& bar, const Ref<Label>& multiple, double current, double max) {
    Show(bar, multiple, MpBarOf(current, max));
}

void SetBar(const Ref<Slider>& bar, float value) {
    if (bar && bar->value() != value)
        bar->SetValue(value);
}

void ShowMpRatio(const Ref<Slider>& bar, const Ref<Label>& multiple, double ratio) {
    Show(bar, multiple, OfRatio(ratio));
}

} // namespace game::hud
