#include "net/streams/CRC.h"

#include "net/streams/Stream.h"

#include <array>

namespace game {

namespace {

constexpr std::array<uint32_t, 256> CrcTable = [] {
    std::array<uint32_t, 256> table;
    for (uint32_t n = 0; n < table.size(); ++n) {
        table[n] = n;
        for (int bit = 0; bit < 8; ++bit)
            table[n] = table[n] >> 1 ^ (table[n] & 1 ? 0xEDB88320 : 0);
    }
    return table;
}();

} // namespace

CRC CRC::ComputeCrc(ByteView bytes) {
    CRC checksum;
    checksum.write(bytes);
    return checksum;
}

CRC CRC::ComputeCrc(Stream& stream, std::span<uint8_t> buffer) {
    CRC checksum;
    while (const size_t count = stream.Read(buffer))
        checksum.write(buffer.first(count));
    return checksum;
}

void CRC::write(ByteView bytes) {
    uint32_t value = mCrc;
    for (const uint8_t byte : bytes)
        value = CrcTable[(value ^ byte) & 0xFF] ^ value >> 8 ^ 0x00FFFFFF;
    mCrc = value;
}

} // namespace game
