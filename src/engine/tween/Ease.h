#pragma once

namespace game {

// Each family comes as In, Out and InOut, in that order; Eased() counts on it.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way covered after the share `t` of the time: exactly 0 and 1 at the ends. Back and Elastic
/// overshoot in between.
float Eased(Ease ease, float t);

} // namespace game
