/*
 * Reads sound files held in memory through libsndfile. SoundFile opens a view of the bytes and
 * rejects what the engine does not play; MeasureSound then needs just its header data, while
 * DecodeSound reads on to the end.
 */
#include "engine/audio/Samples.h"

#include "base/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace game {

namespace {

class SoundFile {
public:
    // The library gets `this` and calls back into it while opening. The bytes are not copied, so
    // they must outlive this object.
    explicit SoundFile(ByteView bytes) : bytes(bytes) {
        SF_VIRTUAL_IO io{Size, Seek, Read, nullptr, Tell};
        handle.reset(sf_open_virtual(&io, SFM_READ, &info, this));
        if (!handle)
            Throw(ErrorKind::Format, std::string("bad sound: ") + sf_strerror(nullptr));
        if (info.channels > 2 || info.samplerate <= 0)
            Throw(ErrorKind::Format, "bad sound: neither mono nor stereo");
        // What the library reports for a stream whose end it cannot find. Such a sound would never finish.
        if (info.frames == SF_COUNT_MAX)
            Throw(ErrorKind::Format, "bad sound: cut short");
    }

    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};

private:
    static SoundFile& Self(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Self(self).bytes); }
    static sf_count_t Tell(void* self) { return Self(self).position; }
    static sf_count_t Seek(sf_count_t offset, int from, void* self) {
        const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(self) : Size(self);
        // Keeps the position within the bytes, so Read never finds a negative remainder. In 1000
        // bytes, -128 from the end gives 872, and +10 gives 1000.
        return Self(self).position = std::clamp<sf_count_t>(origin + offset, 0, Size(self));
    }
    static sf_count_t Read(void* to, sf_count_t count, void* self) {
        // At 990 of 1000 bytes, a request for 64 gives 10, and the next gives 0.
        count = std::clamp<sf_count_t>(count, 0, Size(self) - Tell(self));
        std::copy_n(Self(self).bytes.data() + Tell(self), count, static_cast<uint8_t*>(to));
        Self(self).position += count;
        return count;
    }

    ByteView bytes;
    sf_count_t position = 0;
};

} // namespace

float MeasureSound(ByteView file) {
    const SoundFile sound(file);
    // Frames, not values, so stereo does not count twice: 66150 frames at 44100 are 1.5 seconds.
    return static_cast<float>(static_cast<double>(sound.info.frames) / sound.info.samplerate);
}

Samples DecodeSound(ByteView file) {
    const SoundFile sound(file);
    Samples samples{sound.info.channels, sound.info.samplerate, {}};
    // In pieces, since the length in a damaged header must not decide how much is allocated.
    float piece[4096];
    // Counts values, not frames. The piece's size must stay a multiple of the channel count; 4096
    // suits one and two.
    while (const sf_count_t count = sf_read_float(sound.handle.get(), piece, std::ssize(piece)))
        for (sf_count_t i = 0; i < count; ++i)
            samples.values.push_back(static_cast<int16_t>(std::min(1.f, std::max(-1.f, piece[i])) * INT16_MAX));
    return samples;
}

} // namespace game
