#pragma once

// The glow that a hero's quality badge wears, on the hero's page and on the awakening tab.

#include "base/Dict.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace game {
class Image;
}

namespace game::grow_up {

/// The glow of a quality badge.
const char* QualityGlow(int quality);

/// Shows the glow of `quality` on `image` in place of that of `lastQuality`, which becomes `quality`. Each quality's
/// glow is made once, at `scale` and `depth`, and kept in `glows`; nothing changes while the quality stays the same.
void ShowQualityGlow(const Ref<Image>& image, int quality, int& lastQuality, Dict<int, Ref<Node>>& glows, Vector3 scale,
                     int depth);

} // namespace game::grow_up
