#pragma once

#include "base/Ref.h"

#include <string_view>

namespace game {

class Sound;

/// Makes sound sources known to templates, and ".wav", ".ogg" and ".mp3" files to the running engine's assets.
void RegisterAudio();

/// A sound from a file that the game wrote at run time, such as a voice message; null for a file that is missing or
/// no sound.
Ref<Sound> LoadSoundFile(std::string_view path);

} // namespace game
