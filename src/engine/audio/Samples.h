#pragma once

// Sound files (WAV, Ogg Vorbis, FLAC, MP3). What is no sound, or has more than two channels, throws Format.

#include "base/Bytes.h"

namespace game {

struct Samples {
    int channels = 1;
    int rate = 0;
    /// The channels take turns.
    std::vector<int16_t> values;
};

/// In seconds. Reads only the header.
float MeasureSound(ByteView file);
Samples DecodeSound(ByteView file);

} // namespace game
