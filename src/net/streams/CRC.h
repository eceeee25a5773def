#pragma once

#include "base/Bytes.h"

namespace game {

class Stream;

/// The checksum of downloaded and installed files. It uses the table of CRC-32 but is not that checksum: every step
/// also flips the low 24 bits, and the values in the servers' file lists depend on it.
class CRC {
public:
    static CRC ComputeCrc(ByteView bytes);
    /// Over the rest of the stream.
    static CRC ComputeCrc(Stream& stream, std::span<uint8_t> buffer);

    void write(uint8_t byte) { write({&byte, 1}); }
    void write(ByteView bytes);
    uint32_t crc() const { return ~mCrc; }

private:
    uint32_t mCrc = 0xFFFFFFFF;
};

} // namespace game
