#pragma once

// How a bar of MP shows more than its maximum: the whole multiples above the first go to a label ("*2"), the rest to
// the bar. Exactly twice the maximum is "*1" and a full bar, not "*2" and an empty one.

#include "base/Ref.h"

#include <string>

namespace game {
class Label;
class Slider;
} // namespace game

namespace game::hud {

struct MpBarShow {
    /// "*" and the multiple, or empty.
    std::string multiple;
    double fill = 0;
};

/// For `current / max`; a maximum of 0 or below shows an empty bar.
MpBarShow MpBarOf(double current, double max);
/// Sets the bar and the label; either may be missing.
void ShowMpBar(const Ref<Slider>& bar, const Ref<Label>& multiple, double current, double max);
/// The same for a ratio the caller has worked out (monsters show 0).
void ShowMpRatio(const Ref<Slider>& bar, const Ref<Label>& multiple, double ratio);
/// Sets a bar that may be missing, and leaves one that holds that value already as it is: the HUD sets its bars every
/// frame, and most frames change none.
void SetBar(const Ref<Slider>& bar, float value);

} // namespace game::hud
