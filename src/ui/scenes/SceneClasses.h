#pragma once

namespace game {

/// Makes the components of red points, touch, framing and scenery known to templates.
void RegisterSceneClasses();

} // namespace game
