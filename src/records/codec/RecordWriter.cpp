/*
 * Holds the writer's less common paths: headers inside a packed field, integers that are not plain
 * varints, lengths that do not fit the space left for them, and growth of the buffer. A header
 * leaves its wire type in `pending`, and the value or Open that follows sets it back to None.
 * Tokens hold offsets rather than pointers, so the buffer may move while sub-messages are open.
 */
#include "records/codec/RecordWriter.h"

#include <algorithm>

namespace game {

void RecordWriter::UnusualHeader(int number, WireType type) {
    if (pending != WireType::None)
        Throw(RecordFailure::InvalidOperation, "a header follows a header");
    if (number <= 0)
        Throw(RecordFailure::InvalidOperation, "field numbers are positive");
    const bool isNumber = type == WireType::Varint || type == WireType::SignedVarint || type == WireType::Fixed32 ||
                          type == WireType::Fixed64;
    // A packed number only has its type noted; no header bytes are written. The block's own
    // length-delimited header would fail here, so SetPackedField has to come after Open.
    if (number != packedField || !isNumber)
        Throw(RecordFailure::InvalidOperation, "only numbers of the packed field can be written");
    pending = type;
}

void RecordWriter::WriteUnusualInteger(uint64_t value) {
    if (pending == WireType::Fixed64) {
        PutFixed(value);
    } else if (pending == WireType::Fixed32) {
        PutFixed(static_cast<uint32_t>(value));
    } else if (pending == WireType::SignedVarint) {
        // Zigzag keeps small negative numbers short: -1 becomes 1, 1 becomes 2 and -2 becomes 3.
        PutVarint(value << 1 ^ (0 - (value >> 63)));
    } else {
        ThrowWrongValue();
    }
    pending = WireType::None;
}

void RecordWriter::WriteBytes(ByteView bytes) {
    Consume(WireType::LengthDelimited);
    Reserve(MaxVarintSize + bytes.size());
    cursor = std::copy(bytes.begin(), bytes.end(), EncodeVarint(cursor, bytes.size()));
}

void RecordWriter::SetPackedField(int number) {
    if (number <= 0)
        Throw(RecordFailure::InvalidOperation, "field numbers are positive");
    packedField = number;
}

// Has to come before Close, which already sets the packed field to 0.
void RecordWriter::ClearPackedField(int number) {
    if (number != packedField)
        Throw(RecordFailure::InvalidOperation, "another field is packed");
    packedField = 0;
}

void RecordWriter::Reset() {
    cursor = buffer.get();
    pending = WireType::None;
    packedField = 0;
    depth = 0;
    deepObjects.clear();
}

// The length takes the fewest bytes, so the payload moves when Open left another number of them.
int RecordWriter::PutLength(Token token) {
    const size_t length = size() - token.start;
    // The `| 1` gives an empty payload its one length byte. A length of 300 has 9 bits, so it
    // needs (9 + 6) / 7 = 2 bytes.
    const int needed = (std::bit_width(length | 1) + 6) / 7;
    if (needed > token.lengthBytes)
        Reserve(static_cast<size_t>(needed - token.lengthBytes));
    // Computed after Reserve, which may replace the buffer.
    uint8_t* const lengthAt = buffer.get() + token.start - token.lengthBytes;
    if (needed != token.lengthBytes) {
        std::memmove(lengthAt + needed, lengthAt + token.lengthBytes, length);
        cursor = lengthAt + needed + length;
    }
    EncodeVarint(lengthAt, length);
    return needed;
}

// A null object is stored too, because Close pops one entry for each level this deep.
void RecordWriter::Remember(const void* object) {
    if (object && std::ranges::find(deepObjects, object) != deepObjects.end())
        Throw(RecordFailure::Recursion);
    deepObjects.push_back(object);
}

void RecordWriter::Grow(size_t count) {
    constexpr size_t FirstCapacity = 256;
    const size_t used = size();
    const size_t capacity = std::max(FirstCapacity, 2 * (used + count));
    auto grown = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    cursor = std::copy_n(buffer.get(), used, grown.get());
    limit = grown.get() + capacity;
    buffer = std::move(grown);
}

void RecordWriter::ThrowWrongValue() const {
    Throw(RecordFailure::InvalidOperation,
          pending == WireType::None ? "a value has no header" : "a value does not suit its header");
}

} // namespace game
