#pragma once

namespace game {

/// Makes sound sources known to templates, and ".wav", ".ogg" and ".mp3" files to the running engine's assets.
void RegisterAudio();

} // namespace game
