#pragma once

namespace game {

/// Makes all of the engine's components known to templates, and all its kinds of file to the running engine's assets.
/// Call it once for each Engine, before anything is loaded.
void RegisterEngine();

} // namespace game
