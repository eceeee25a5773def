// Whatever the bytes, a picture is measured and decoded or refused with an Error, and what decodes has the size that
// was measured, or a drawing fits it: the limits on size are checked on the measure, before any pixel is made.

#include "base/Error.h"
#include "engine/render/Picture.h"

#include <cstdlib>

using namespace game;

// The picture library keeps the drawing that it parsed when it finds no size in it (16 bytes for each file refused so).
// That is its own fault, and the measure cannot rule it out: the library reads sizes by rules of its own, such as the
// last <svg>'s.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView file(data, size);
    PictureInfo info;
    try {
        info = MeasurePicture(file);
    } catch (const Error&) {
        return 0;
    }
    if (std::min(info.width, info.height) < 1 || std::max(info.width, info.height) > Picture::MaxSide)
        std::abort();
    try {
        const Picture picture = DecodePicture(file);
        if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * 4)
            std::abort();
        // A drawing keeps its own proportions inside the measured size, whose sides are whole pixels.
        const bool fits = IsScalablePicture(file) ? picture.width <= info.width + 1 && picture.height <= info.height + 1
                                                  : picture.width == info.width && picture.height == info.height;
        if (!fits)
            std::abort();
    } catch (const Error&) {
    }
    return 0;
}
