#include "net/streams/Binary.h"

#include "base/Error.h"

#include <utility>

namespace game {

void BinaryWriter::Write7BitEncodedInt(int value) {
    auto bits = static_cast<uint32_t>(value);
    for (; bits > 0x7F; bits >>= 7)
        stream.WriteByte(static_cast<uint8_t>(bits | 0x80));
    stream.WriteByte(static_cast<uint8_t>(bits));
}

int BinaryReader::Read7BitEncodedInt() {
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const uint32_t byte = Read<uint8_t>();
        bits |= (byte & 0x7F) << shift;
        if (byte < 0x80)
            return static_cast<int>(bits);
    }
    Throw(ErrorKind::Format, "Format_Bad7BitInt32");
}

ByteView BinaryReader::Take(size_t count) {
    if (count > rest.size())
        Throw(ErrorKind::EndOfData, "the packet ends too early");
    return std::exchange(rest, rest.subspan(count)).first(count);
}

} // namespace game
