#pragma once

#include <string_view>

namespace game {

/// If the environment variable DOZIV_SHOTS names a folder, really draws the running engine's current frame and saves it
/// there as "<name>.png"; without a name, under that of the running test. Otherwise it does nothing.
void SaveShot(std::string_view name = {});

} // namespace game
