#pragma once

namespace game {

/// Makes this layer's components and data assets known to templates.
void RegisterResources();

} // namespace game
