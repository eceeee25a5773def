#pragma once

#include "base/Bytes.h"
#include "base/Ref.h"

namespace game {

class Texture;

/// Makes the renderers known to templates, and picture, ".shader" and ".mat" files to the running engine's assets.
void RegisterRendering();

/// A texture from the content of a picture file, such as a downloaded one. Throws Format for anything else.
Ref<Texture> TextureFromFile(Bytes file);

} // namespace game
