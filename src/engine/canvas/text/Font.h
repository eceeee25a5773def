#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace game {

class FontFace;

/// A typeface as an asset. It comes from a ".ttf", ".otf" or ".ttc" file, or from a ".font" file, which holds the word
/// "regular" or "bold" and stands for the system's font in that weight.
class Font final : public Asset {
public:
    static void AddLoaders();

    /// The system's font, which has Latin and Chinese. Throws when it is not installed.
    static const std::shared_ptr<FontFace>& SystemFace();

    Font(std::shared_ptr<FontFace> face, bool bold) : face(std::move(face)), bold(bold) {}

    const std::shared_ptr<FontFace> face;
    const bool bold;
};

} // namespace game
