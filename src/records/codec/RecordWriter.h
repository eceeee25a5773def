#pragma once

// Writes Protocol Buffers fields into a buffer of its own. Every header is followed by exactly one value or
// sub-message that suits its wire type; any other order fails. One writer serves one thread.

#include "base/Bytes.h"
#include "records/codec/RecordError.h"
#include "records/codec/WireType.h"

#include <bit>
#include <cstring>
#include <memory>
#include <vector>

namespace game {

class DateTime;
class Decimal;
class Guid;

class RecordWriter {
public:
    /// An open sub-message, to be handed to Close.
    struct Token {
        size_t start;    // of the payload
        int groupNumber; // 0 when it is length-delimited
        int lengthBytes; // left for the length, before the payload
    };

    void Header(int number, WireType type) {
        if (pending != WireType::None || number <= 0 || packedField != 0) [[unlikely]]
            return UnusualHeader(number, type);
        pending = type;
        pendingNumber = number;
        PutHeader(number, type);
    }

    /// Header and value in one step, for the inner loop of the codecs.
    template <class T>
    void WriteNumberField(int number, T value) {
        if (pending != WireType::None || number <= 0 || packedField != 0) [[unlikely]]
            Throw(RecordFailure::InvalidOperation, "no field can be written here");
        Reserve(MaxNumberFieldSize);
        cursor = EncodeNumberField(cursor, number, value);
    }

    /// Room for `count` bytes that a codec composes itself, where a field may begin; Commit ends them. Numbers and
    /// small sub-messages of numbers are written this way, without a check per header.
    uint8_t* Raw(size_t count) {
        if (pending != WireType::None || packedField != 0) [[unlikely]]
            Throw(RecordFailure::InvalidOperation, "no field can be written here");
        Reserve(count);
        return cursor;
    }
    void Commit(uint8_t* end) { cursor = end; }
    /// Whether OpenField would open a field of this number as its common case does, so that a codec may compose the
    /// whole field in room from Raw instead.
    bool CanOpenField(int number) const {
        return pending == WireType::None && number > 0 && packedField == 0 && depth + 1 < FirstCheckedDepth;
    }

    /// The longest varint, and with it the longest number field: a header and a value.
    static constexpr size_t MaxVarintSize = 10;
    /// The most bytes that Open leaves for a length.
    static constexpr int MaxLengthSize = 5;
    static constexpr size_t MaxNumberFieldSize = 5 + MaxVarintSize;

    static uint8_t* EncodeVarint(uint8_t* out, uint64_t value) {
        for (; value >= 0x80; value >>= 7)
            *out++ = static_cast<uint8_t>(value | 0x80);
        *out++ = static_cast<uint8_t>(value);
        return out;
    }
    /// Header and value, as WriteNumberField writes them.
    template <class T>
    static uint8_t* EncodeNumberField(uint8_t* out, int number, T value) {
        constexpr WireType Type = WireTypeOf<T>;
        out = EncodeVarint(out, HeaderOf(number, Type));
        if constexpr (Type == WireType::Varint) {
            return EncodeVarint(out, static_cast<uint64_t>(value));
        } else {
            std::memcpy(out, &value, sizeof value);
            return out + sizeof value;
        }
    }

    void WriteInt32(int32_t value) { WriteInt64(value); }
    void WriteInt64(int64_t value) { WriteUInt64(static_cast<uint64_t>(value)); }
    void WriteUInt32(uint32_t value) { WriteUInt64(value); }
    void WriteUInt64(uint64_t value) {
        if (pending != WireType::Varint) [[unlikely]]
            return WriteUnusualInteger(value);
        pending = WireType::None;
        PutVarint(value);
    }
    void WriteBool(bool value) { WriteUInt64(value); }
    void WriteByte(uint8_t value) { WriteUInt64(value); }
    void WriteFloat(float value) {
        Consume(WireType::Fixed32);
        PutFixed(value);
    }
    void WriteDouble(double value) {
        Consume(WireType::Fixed64);
        PutFixed(value);
    }
    void WriteString(std::string_view text) { WriteBytes(AsBytes(text)); }
    void WriteBytes(ByteView bytes);
    void WriteGuid(const Guid& value);
    /// The kind is never written.
    void WriteDateTime(const DateTime& value);
    void WriteDecimal(const Decimal& value);

    /// Opens the sub-message or group of the pending header. Naming the object that it holds lets the writer notice
    /// a record that contains itself.
    /// `lengthBytes` guesses how many bytes the length will take (1 to 5); a wrong guess only moves the payload when it
    /// is closed.
    Token Open(const void* object = nullptr, int lengthBytes = 1) {
        const bool isGroup = pending == WireType::StartGroup;
        Consume(isGroup ? WireType::StartGroup : WireType::LengthDelimited);
        if (++depth >= FirstCheckedDepth) [[unlikely]]
            Remember(object);
        if (isGroup)
            return {size(), pendingNumber, 0};
        Reserve(MaxLengthSize);
        cursor += lengthBytes;
        return {size(), 0, lengthBytes};
    }
    /// Header and Open in one step, for a length-delimited sub-message.
    Token OpenField(int number, const void* object = nullptr, int lengthBytes = 1) {
        if (pending != WireType::None || number <= 0 || packedField != 0 || depth + 1 >= FirstCheckedDepth)
            [[unlikely]] {
            Header(number, WireType::LengthDelimited);
            return Open(object, lengthBytes);
        }
        Reserve(MaxVarintSize + MaxLengthSize);
        cursor = EncodeVarint(cursor, HeaderOf(number, WireType::LengthDelimited)) + lengthBytes;
        ++depth;
        return {size(), 0, lengthBytes};
    }
    /// Gives how many bytes the length took; 0 for a group.
    int Close(Token token) {
        if (pending != WireType::None || depth == 0) [[unlikely]]
            Throw(RecordFailure::InvalidOperation, "no sub-message can be closed here");
        if (depth-- >= FirstCheckedDepth) [[unlikely]]
            deepObjects.pop_back();
        packedField = 0;
        if (token.groupNumber != 0) {
            PutHeader(token.groupNumber, WireType::EndGroup);
            return 0;
        }
        if (const size_t length = size() - token.start; length < 0x80 && token.lengthBytes == 1) {
            buffer[token.start - 1] = static_cast<uint8_t>(length);
            return 1;
        }
        return PutLength(token);
    }

    /// While a field is packed its headers write nothing, so that its numbers follow one another bare.
    void SetPackedField(int number);
    void ClearPackedField(int number);

    size_t size() const { return static_cast<size_t>(cursor - buffer.get()); }
    /// Valid until the next write.
    ByteView bytes() const { return {buffer.get(), size()}; }
    Bytes ToBytes() const { return Bytes(buffer.get(), cursor); }
    /// Starts afresh, also after a failure, and keeps the buffer.
    void Reset();

private:
    static_assert(std::endian::native == std::endian::little, "fixed-width values are copied as they lie in memory");

    // No honest record nests this deeply, so the levels above pay nothing for the recursion check.
    static constexpr int FirstCheckedDepth = 26;

    static uint64_t HeaderOf(int number, WireType type) {
        return static_cast<uint64_t>(number) << 3 | (static_cast<unsigned>(type) & 7);
    }

    void Consume(WireType expected) {
        if (pending != expected) [[unlikely]]
            ThrowWrongValue();
        pending = WireType::None;
    }
    void Reserve(size_t count) {
        if (static_cast<size_t>(limit - cursor) < count) [[unlikely]]
            Grow(count);
    }
    void PutVarint(uint64_t value) {
        Reserve(MaxVarintSize);
        cursor = EncodeVarint(cursor, value);
    }
    void PutHeader(int number, WireType type) { PutVarint(HeaderOf(number, type)); }
    template <class T>
    void PutFixed(T value) {
        Reserve(sizeof value);
        std::memcpy(cursor, &value, sizeof value);
        cursor += sizeof value;
    }

    void UnusualHeader(int number, WireType type);
    void WriteUnusualInteger(uint64_t value);
    int PutLength(Token token);
    void Remember(const void* object);
    void Grow(size_t count);
    [[noreturn]] void ThrowWrongValue() const;

    std::unique_ptr<uint8_t[]> buffer;
    uint8_t* cursor = nullptr;
    uint8_t* limit = nullptr;
    WireType pending = WireType::None;
    int pendingNumber = 0;
    int packedField = 0;
    int depth = 0;
    std::vector<const void*> deepObjects; // one per open level from FirstCheckedDepth on
};

} // namespace game
