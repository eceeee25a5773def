#pragma once

#include "base/Enum.h"

#include <cstdint>

namespace game {

/// Cameras and ray casts choose the nodes they see by layer.
GAME_ENUM(Layer, Default = 0, UI = 5, Role = 8, MirrorEffect = 9, Top = 10);

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;
constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << (static_cast<int>(layer) & 31);
}

} // namespace game
