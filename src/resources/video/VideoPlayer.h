#pragma once

#include "base/Event.h"
#include "engine/math/Color.h"

#include <string>

namespace game {

class IVideoControl;

/// A service of the engine, which a platform that has a full-screen movie player subscribes to. The desktop has none.
struct MoviePlayer final : Object {
    /// Answers whether the movie plays.
    Event<bool(const std::string& path, Color bgColor, int controlMode, int scalingMode)> play;
};

namespace VideoPlayer {

/// On the full screen. Where the platform cannot play `path`, a copy in the data folder is tried.
bool PlayVideo(const std::string& path, Color bgColor, int controlMode, int scalingMode);
/// The downloaded copy of a shipped video, or else the shipped one.
void PlayVideo(const Ref<IVideoControl>& videoControl, const std::string& rpath);

} // namespace VideoPlayer

} // namespace game
