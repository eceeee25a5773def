#pragma once

// Reads Protocol Buffers fields from bytes that outlive it. The input is not trusted: whatever it holds, a read either
// succeeds or throws a RecordError, stays within the bytes, and allocates no more than they justify.
//
//     while (const int number = reader.ReadHeader())
//         number == 1 ? Use(reader.ReadInt32()) : reader.Skip();

#include "base/Bytes.h"
#include "records/codec/RecordError.h"
#include "records/codec/WireType.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace game {

class DateTime;
class Decimal;
class Guid;
class GuidText;

class RecordReader {
public:
    /// Sub-messages and groups, skipped ones too, may nest this deeply.
    static constexpr int MaxDepth = 200;

    /// An open sub-message, to be handed to Close.
    struct Token {
        size_t outerEnd;
        int groupNumber; // 0 when it is length-delimited
    };

    explicit RecordReader(ByteView input) : data(input.data()), size(input.size()) {}

    /// The number of the next field, or 0 when the current record has ended.
    int ReadHeader() {
        if (AtEnd() || type == WireType::EndGroup)
            return 0;
        const uint8_t first = data[at];
        if (first >= 0x80 || first < 8 || (first & 7) == static_cast<int>(WireType::EndGroup))
            return ReadUnusualHeader();
        ++at;
        type = static_cast<WireType>(first & 7);
        return number = first >> 3;
    }
    /// Reads the next header only if it is that of another field with this number.
    bool TryReadHeader(int wanted) {
        if (AtEnd() || type == WireType::EndGroup)
            return false;
        const uint8_t first = data[at];
        if (first >= 0x80)
            return TryReadLongHeader(wanted);
        if (!Accept(first, wanted))
            return false;
        ++at;
        return true;
    }
    /// How many fields like the current one follow each other, itself included, among those that begin within `reach`
    /// bytes: a hint for reserving room. It may be too low, but never counts a field that is not in the input.
    int EstimateRun(size_t reach = SIZE_MAX) const;

    int fieldNumber() const { return number; }
    WireType wireType() const { return type; }
    /// Announces a value that has no header of its own.
    void SetWireType(WireType next) { type = next; }
    /// Whether the current record, or packed block, has no more bytes.
    bool AtEnd() const { return at >= end || at >= size; }
    size_t position() const { return at; }

    /// For a codec that decodes a common form in line: the bytes that lie ahead in the current record, and a step past
    /// those that it decoded, which must leave the reader where reading them field by field would have.
    ByteView Ahead() const {
        const size_t stop = std::min(end, size);
        return at < stop ? ByteView(data + at, stop - at) : ByteView();
    }
    void Advance(size_t count) { at += count; }
    /// Whether a sub-message may be opened here.
    bool CanDescend() const { return depth < MaxDepth; }

    int32_t ReadInt32() {
        uint32_t value;
        return TakeShortVarint(value) ? static_cast<int32_t>(value) : ReadLongInt32();
    }
    int64_t ReadInt64() {
        uint32_t value;
        return TakeShortVarint(value) ? value : ReadLongInt64();
    }
    uint32_t ReadUInt32();
    uint64_t ReadUInt64();
    bool ReadBool();
    uint8_t ReadByte();
    float ReadFloat();
    double ReadDouble() { return type == WireType::Fixed64 ? TakeFixed<double>() : ReadNarrowDouble(); }
    /// Malformed UTF-8 is replaced by U+FFFD.
    std::string ReadString();
    /// As ReadString, into a text that keeps one as long as a GUID in place.
    void ReadGuidText(GuidText& into);
    /// A view into the input.
    ByteView ReadBytes();
    Guid ReadGuid();
    DateTime ReadDateTime();
    Decimal ReadDecimal();
    void Skip();

    /// Opens the current field as a sub-message, in either framing. Its length is checked only by Close.
    Token Open() {
        if (type != WireType::LengthDelimited)
            return OpenGroup();
        const uint64_t count = at < size && data[at] < 0x80 ? data[at++] : TakeLongLength();
        Descend();
        return {std::exchange(end, at + count), 0};
    }
    void Close(Token token) {
        if (token.groupNumber != 0)
            CheckGroupEnd(token.groupNumber);
        else if (type == WireType::EndGroup || at != end || at > token.outerEnd)
            Throw(RecordFailure::SubMessageEnd);
        end = token.outerEnd;
        type = WireType::None;
        --depth;
    }

private:
    /// A varint of up to four bytes, which ids and counts are, read in line: anything longer, or too near the end of
    /// the input, is left to the full reading.
    bool TakeShortVarint(uint32_t& value) {
        if (type != WireType::Varint || at >= size)
            return false;
        const uint8_t* const from = data + at;
        if (from[0] < 0x80) {
            value = from[0];
            ++at;
            return true;
        }
        if (size - at < 4)
            return false;
        uint32_t decoded = from[0] & 0x7F;
        for (int length = 1; length < 4; ++length) {
            decoded |= static_cast<uint32_t>(from[length] & 0x7F) << (7 * length);
            if (from[length] < 0x80) {
                value = decoded;
                at += length + 1;
                return true;
            }
        }
        return false;
    }
    bool Accept(uint32_t header, int wanted) {
        const auto next = static_cast<WireType>(header & 7);
        if (static_cast<int>(header >> 3) != wanted || next == WireType::EndGroup)
            return false;
        number = wanted;
        type = next;
        return true;
    }
    const uint8_t* Take(uint64_t count) {
        if (count > size - at)
            Throw(RecordFailure::EndOfData);
        return data + std::exchange(at, at + count);
    }
    template <class T>
    T TakeFixed() {
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }
    void Descend() {
        if (++depth > MaxDepth)
            Throw(RecordFailure::TooDeep);
    }

    // The rarer cases stay out of line.
    int ReadUnusualHeader();
    bool TryReadLongHeader(int wanted);
    double ReadNarrowDouble();
    int32_t ReadLongInt32();
    int64_t ReadLongInt64();
    uint32_t TakeVarint32(bool allowNegative);
    uint64_t TakeVarint64();
    uint64_t TakeLongLength();
    Token OpenGroup();
    void CheckGroupEnd(int groupNumber) const;
    void SkipGroup();
    [[noreturn]] void ThrowWireType() const;

    const uint8_t* data;
    size_t size;
    size_t at = 0;
    size_t end = SIZE_MAX; // of the innermost length-delimited sub-message; may lie beyond the input
    int number = 0;
    WireType type = WireType::None;
    int depth = 0;
};

} // namespace game
