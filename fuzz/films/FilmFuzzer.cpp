// Whatever the bytes, a film opens or is refused with an Error, and one that opens keeps within its bounds while its
// pictures are decoded and drawn.

#include "base/Error.h"
#include "engine/films/VideoDecoder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace game;

namespace {

constexpr int MostPictures = 64;
constexpr int Side = 8;

bool WithinBounds(const VideoDecoder& film) {
    const Samples& sound = *film.sound();
    const auto mostValues = static_cast<size_t>(VideoDecoder::MaxSoundSeconds * sound.rate) * sound.channels;
    return film.width() >= 1 && film.height() >= 1 && film.width() <= VideoDecoder::MaxSide &&
           film.height() <= VideoDecoder::MaxSide && sound.channels <= 2 && sound.rate <= VideoDecoder::MaxSoundRate &&
           sound.values.size() <= mostValues;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoder reads files only.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("film-fuzzer-" + std::to_string(getpid()) + ".mp4")).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    try {
        VideoDecoder film(path);
        if (!WithinBounds(film))
            std::abort();
        Bytes pixels;
        for (int i = 0; i < MostPictures && film.Next(); ++i) {
            film.Keep();
            film.Draw(pixels, Side, Side);
            if (pixels.size() != Side * Side * 4)
                std::abort();
        }
    } catch (const Error&) {
    }
    return 0;
}
