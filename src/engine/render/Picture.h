#pragma once

// Picture files (PNG, JPEG, SVG) and their pixels. The format is told from the content. What is no picture, is damaged
// or is unreasonably large throws Format. Safe on any thread.

#include "base/Bytes.h"
#include "engine/math/Color.h"

namespace game {

/// Four bytes a pixel (red, green, blue and straight alpha), top row first.
struct Picture {
    static constexpr int MaxSide = 8192;

    /// (0, 0) is the lower left pixel, as on the screen.
    Color At(int x, int y) const;

    int width = 0;
    int height = 0;
    Bytes pixels;
};

struct PictureInfo {
    int width = 0;
    int height = 0;
    /// The edges that a nine-slice image does not stretch, from `data-border="left bottom right top"` on an <svg>.
    Vector4 border;
    /// The elements of a drawing. Its decoder's work is about their number times the pixels it fills.
    int shapes = 0;
};

/// Reads only the header, so it is cheap.
PictureInfo MeasurePicture(ByteView file);
/// A drawing, which can be decoded sharply at any scale.
bool IsScalablePicture(ByteView file);
/// Whether a drawing decodes at `scale` within the work that one frame may spend on it. A drawing that does not is
/// refused by `DecodePicture`; a smaller scale may do.
bool IsAffordable(const PictureInfo& info, float scale);
/// `scale` applies to scalable pictures only.
Picture DecodePicture(ByteView file, float scale = 1);
/// Writes the file whole or not at all: throws Io when it cannot, as on a full disk, and leaves no part of it.
void SavePng(const Picture& picture, const std::string& path);

} // namespace game
