#pragma once

namespace game {

/// Makes the components of ui/tweens and ui/effects, and the small ones they rely on, known to templates.
void RegisterPresentation();

} // namespace game
