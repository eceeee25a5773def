#pragma once

#include "base/Ref.h"

#include <string>

namespace game {

class Texture;

namespace FileHelp {

/// Saves the picture as "texture/<heroid>.png" in the data folder, unless that file exists, and gives its path. A
/// failure is logged, and gives the empty text.
std::string SaveRtToFile(const Ref<Texture>& texture, int heroid);
/// A copy that holds its pixels, also of a picture file or of what a camera has drawn.
Ref<Texture> TextureToTexture2D(const Ref<Texture>& texture);

} // namespace FileHelp

} // namespace game
