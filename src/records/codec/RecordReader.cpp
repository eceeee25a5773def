/*
 * Decodes field headers and values from a byte buffer, moving `at` forward as bytes are taken. A
 * header sets `number` and `type`, and the value methods choose their decoding by that `type`, so
 * it must be set before a value is read. An end-of-group header is returned as 0, which ends a
 * field loop, while `type` and `number` keep what the group check needs. The run estimates only
 * look ahead and leave `at` where it was.
 */
#include "records/codec/RecordReader.h"

#include "base/GuidText.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Throws where a plain cast would cut the value: 256 as uint8_t fails instead of becoming 0.
template <class To, class From>
To Narrow(From value) {
    if (!std::in_range<To>(value))
        Throw(RecordFailure::Overflow);
    return static_cast<To>(value);
}

// The lowest bit carries the sign: 0, 1, 2, 3 become 0, -1, 1, -2.
int64_t FromZigzag(uint64_t value) {
    return static_cast<int64_t>(value >> 1 ^ (0 - (value & 1)));
}

/// The run of groups whose first header ends at `at`, as a list writes the elements that can be null: each holds one
/// length-delimited field 1, or nothing. A group of any other content ends the count.
int EstimateGroupRun(const uint8_t* data, size_t at, size_t stop, int number) {
    // Both headers fit one byte because EstimateRun has already turned away numbers of 16 and
    // above.
    const auto start = static_cast<uint8_t>(number << 3 | static_cast<int>(WireType::StartGroup));
    const auto close = static_cast<uint8_t>(number << 3 | static_cast<int>(WireType::EndGroup));
    constexpr uint8_t Content = 1 << 3 | static_cast<int>(WireType::LengthDelimited);
    int count = 1;
    for (size_t next = at; next < stop; ++count) {
        if (data[next] == Content && next + 1 < stop) {
            size_t length = data[++next];
            if (length >= 0x80 && ++next < stop)
                length = (length & 0x7F) | static_cast<size_t>(data[next]) << 7;
            // A continuation bit in the second length byte lands on 0x4000, so any length of three
            // bytes or more ends the estimate here.
            if (length >= 0x4000)
                break;
            next += 1 + length;
        }
        if (next + 1 >= stop || data[next] != close || data[next + 1] != start)
            break;
        next += 2;
    }
    return count;
}

/// Most texts on the wire are ids and names in plain ASCII, which is valid as it stands and is told eight bytes at a
/// time.
bool IsAscii(std::string_view text) {
    constexpr uint64_t HighBits = 0x8080808080808080;
    size_t at = 0;
    uint64_t high = 0;
    for (uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        high |= word;
    }
    // The last bytes, fewer than eight, fall into the lowest byte of `high`, which the mask covers
    // too.
    for (; at < text.size(); ++at)
        high |= static_cast<unsigned char>(text[at]);
    return (high & HighBits) == 0;
}

} // namespace

int RecordReader::ReadUnusualHeader() {
    const uint32_t header = TakeVarint32(false);
    number = static_cast<int>(header >> 3);
    type = header == 0 ? WireType::None : static_cast<WireType>(header & 7);
    if (number == 0 && header != 0)
        Throw(RecordFailure::InvalidField);
    // Header 0x1C is field 3 with wire type 4, the end of group 3. It passes on to return 0,
    // unless no sub-message is open.
    if (type != WireType::EndGroup)
        return number;
    if (depth == 0)
        Throw(RecordFailure::CorruptGroup);
    return 0;
}

bool RecordReader::TryReadLongHeader(int wanted) {
    const size_t before = at;
    if (Accept(TakeVarint32(false), wanted))
        return true;
    // Puts the header back, so that the next read sees it again.
    at = before;
    return false;
}

int RecordReader::EstimateRun(size_t reach) const {
    // Only the common case is worth looking ahead for: headers of one byte, and values or lengths of one or two.
    if (number >= 16)
        return 1;
    // Limiting `reach` to the remaining bytes first keeps the sum from wrapping when `reach` is
    // huge.
    const size_t stop = std::min({end, size, at + std::min(reach, size - at)});
    if (type == WireType::StartGroup)
        return EstimateGroupRun(data, at, stop, number);
    if (type != WireType::LengthDelimited && type != WireType::Varint)
        return 1;
    const int header = number << 3 | static_cast<int>(type);
    // Starts at 1 for the field whose header was already read. After header 08, the bytes 05 08 07
    // 08 09 give 3. The result is a hint, since the last value is not checked.
    int count = 1;
    for (size_t next = at; next + 1 < stop; ++count) {
        size_t value = data[next++];
        if (value >= 0x80)
            value = (value & 0x7F) | static_cast<size_t>(data[next++]) << 7;
        if (type == WireType::LengthDelimited)
            next += value;
        if (value >= 0x4000 || next >= stop || data[next++] != header)
            break;
    }
    return count;
}

int32_t RecordReader::ReadLongInt32() {
    if (type == WireType::Varint)
        return static_cast<int32_t>(TakeVarint32(true));
    return Narrow<int32_t>(ReadLongInt64());
}

int64_t RecordReader::ReadLongInt64() {
    // Sign-extends, unlike ReadUInt64: four bytes of FF are -1 here and 4294967295 there.
    if (type == WireType::Fixed32)
        return TakeFixed<int32_t>();
    if (type == WireType::SignedVarint)
        return FromZigzag(TakeVarint64());
    return static_cast<int64_t>(ReadUInt64());
}

uint32_t RecordReader::ReadUInt32() {
    return type == WireType::Varint ? TakeVarint32(false) : Narrow<uint32_t>(ReadUInt64());
}

uint64_t RecordReader::ReadUInt64() {
    switch (type) {
    case WireType::Varint:
        return TakeVarint64();
    case WireType::Fixed32:
        return TakeFixed<uint32_t>();
    case WireType::Fixed64:
        return TakeFixed<uint64_t>();
    default:
        ThrowWireType();
    }
}

bool RecordReader::ReadBool() {
    const uint32_t value = ReadUInt32();
    if (value > 1)
        Throw(RecordFailure::BooleanValue);
    return value == 1;
}

uint8_t RecordReader::ReadByte() {
    return Narrow<uint8_t>(ReadUInt32());
}

float RecordReader::ReadFloat() {
    if (type == WireType::Fixed32)
        return TakeFixed<float>();
    const double wide = ReadDouble();
    const auto narrow = static_cast<float>(wide);
    // A finite double that is too large, such as 1e300, throws; a real infinity or a NaN passes
    // through.
    if (std::isinf(narrow) && !std::isinf(wide))
        Throw(RecordFailure::Overflow);
    return narrow;
}

double RecordReader::ReadNarrowDouble() {
    if (type != WireType::Fixed32)
        ThrowWireType();
    return TakeFixed<float>();
}

std::string RecordReader::ReadString() {
    const std::string_view text = AsText(ReadBytes());
    return IsAscii(text) ? std::string(text) : RepairUtf8(text);
}

void RecordReader::ReadGuidText(GuidText& into) {
    const std::string_view text = AsText(ReadBytes());
    if (IsAscii(text))
        into.Set(text);
    else
        into.Set(RepairUtf8(text));
}

ByteView RecordReader::ReadBytes() {
    if (type != WireType::LengthDelimited)
        ThrowWireType();
    const uint64_t count = at < size && data[at] < 0x80 ? data[at++] : TakeVarint64();
    return {Take(count), count};
}

void RecordReader::Skip() {
    if (type == WireType::LengthDelimited)
        ReadBytes();
    else if (type == WireType::StartGroup)
        SkipGroup();
    else
        ReadUInt64();
}

void RecordReader::SkipGroup() {
    // Kept aside because the headers read inside the group overwrite `number`.
    const int groupNumber = number;
    Descend();
    while (ReadHeader() != 0)
        Skip();
    // The loop also stops at a zero header or when the data runs out, so the cause must be told
    // apart here.
    if (type != WireType::EndGroup && at >= size)
        Throw(RecordFailure::EndOfData);
    if (type != WireType::EndGroup || number != groupNumber)
        ThrowWireType();
    // The end marker is used up. Left in place, it could pass in CheckGroupEnd for the end of the
    // enclosing group.
    type = WireType::None;
    --depth;
}

RecordReader::Token RecordReader::OpenGroup() {
    if (type != WireType::StartGroup)
        ThrowWireType();
    Descend();
    // Carries the field number along, since closing the group must compare it after inner headers
    // have replaced `number`.
    return {end, number};
}

void RecordReader::CheckGroupEnd(int groupNumber) const {
    if (type != WireType::EndGroup)
        Throw(RecordFailure::SubMessageEnd);
    if (number != groupNumber)
        Throw(RecordFailure::WrongGroup);
}

// The byte at `at` must be 0x80 or above: the two-byte path does not test it and would swallow a
// byte too many after a short length. The bytes AC 02 give 44 + 256 = 300.
uint64_t RecordReader::TakeLongLength() {
    // Most lengths that are not of one byte are of two.
    if (size - at >= 2 && data[at + 1] < 0x80) {
        const uint64_t count = (data[at] & 0x7F) | static_cast<uint64_t>(data[at + 1]) << 7;
        at += 2;
        return count;
    }
    const uint64_t count = TakeVarint64();
    if (static_cast<int64_t>(count) < 0)
        Throw(RecordFailure::SubMessageLength);
    return count;
}

uint32_t RecordReader::TakeVarint32(bool allowNegative) {
    uint32_t value = 0;
    for (int shift = 0; shift < 28; shift += 7) {
        const uint8_t byte = *Take(1);
        value |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
    // Four bytes have given 28 bits, so only the low four bits of this one fit.
    const uint8_t fifth = *Take(1);
    if (fifth >= 0x10) {
        // Only a negative number is longer: it was sign-extended to 64 bits.
        constexpr uint8_t SignExtension[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x01};
        // A negative number has all high bits set: -1 is nine bytes of FF and then 01, of which
        // five are still to come.
        if (!allowNegative || fifth < 0xF0)
            Throw(RecordFailure::Overflow);
        for (const uint8_t expected : SignExtension)
            if (*Take(1) != expected)
                Throw(RecordFailure::Overflow);
    }
    return value | static_cast<uint32_t>(fifth) << 28;
}

uint64_t RecordReader::TakeVarint64() {
    uint64_t value = 0;
    for (int shift = 0; shift < 63; shift += 7) {
        const uint8_t byte = *Take(1);
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
    // Nine bytes have given 63 bits, which leaves room for a single one.
    const uint8_t tenth = *Take(1);
    if (tenth > 1)
        Throw(RecordFailure::Overflow);
    return value | static_cast<uint64_t>(tenth) << 63;
}

void RecordReader::ThrowWireType() const {
    Throw(RecordFailure::InvalidWireType,
          std::to_string(static_cast<int>(type)) + " in field " + std::to_string(number));
}

} // namespace game
