#pragma once

#include "base/Enum.h"
#include "engine/math/Vector.h"

namespace game {

GAME_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The share of the spare room that goes to the left of the content, and above it.
constexpr Vector2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

} // namespace game
