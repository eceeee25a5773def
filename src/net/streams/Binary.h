#pragma once

// The fixed part of a frame: little-endian integers, and 7-bit integers (7 bits per byte, the lowest first, with the
// high bit set on all bytes but the last).

#include "net/streams/Stream.h"

#include <bit>
#include <concepts>
#include <cstring>

namespace game {

static_assert(std::endian::native == std::endian::little, "integers are copied as they lie in memory");

class BinaryWriter {
public:
    explicit BinaryWriter(Stream& stream) : stream(stream) {}

    template <std::integral T>
    void Write(T value) {
        stream.Write({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }
    void Write(ByteView bytes) { stream.Write(bytes); }
    /// A negative value takes five bytes.
    void Write7BitEncodedInt(int value);

private:
    Stream& stream;
};

/// Reads one packet and cannot stray into the next: going beyond its bytes throws EndOfData.
class BinaryReader {
public:
    explicit BinaryReader(ByteView packet) : rest(packet) {}

    template <std::integral T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    int Read7BitEncodedInt();
    ByteView ReadToEnd() { return Take(rest.size()); }

private:
    ByteView Take(size_t count);

    ByteView rest;
};

} // namespace game
