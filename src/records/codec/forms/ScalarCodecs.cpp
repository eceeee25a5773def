/*
 * Supplies the codecs for single values: numbers, GUIDs, date-times, decimals, texts and byte
 * arrays. ScalarCodecOf maps a kind to one shared instance for each template instantiation. In
 * these codecs WriteField writes the value itself, while WriteMember first decides whether it can
 * be left out. Number codecs also offer plain functions through asNumber, so that callers can
 * compose fields in a buffer without virtual calls.
 */
#include "records/codec/forms/ScalarCodecs.h"

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Guid.h"
#include "base/GuidText.h"
#include "base/NullableString.h"

namespace game::codec {

namespace {

// Read is the reader method that yields a T. Values are moved as bytes and never through a T
// pointer, so one codec also serves enumerations of the same width.
template <class T, auto Read>
class NumberCodec final : public Codec {
public:
    NumberCodec() : Codec(Shape::Value, WireTypeOf<T>) {
        // encodeField writes zero as well, while encodeMember returns `out` unmoved for it.
        // Neither is told where the buffer ends, so the caller must have made room for a whole
        // field.
        asNumber = {
            .encodeField = [](uint8_t* out, int field,
                              const void* value) { return RecordWriter::EncodeNumberField(out, field, Load(value)); },
            .encodeMember =
                [](uint8_t* out, int field, const void* value) {
                    const T held = Load(value);
                    return held == T() ? out : RecordWriter::EncodeNumberField(out, field, held);
                },
            .read = [](RecordReader& reader, void* value) { Store(value, (reader.*Read)()); },
        };
    }

    void WriteField(RecordWriter& writer, int number, const void* value) const override {
        writer.WriteNumberField(number, Load(value));
    }
    // A zero is left out, and ReadField is then never called for it; the reader gets zero back
    // only if the target held zero before.
    void WriteMember(RecordWriter& writer, int number, const void* value) const override {
        if (!IsEmpty(value))
            WriteField(writer, number, value);
    }
    void ReadField(RecordReader& reader, void* value) const override { Store(value, (reader.*Read)()); }
    // Cleared first, so that a record in which the number was left out gives zero and not the
    // value held before.
    void ReadRecord(RecordReader& reader, void* value) const override {
        Store(value, T());
        Codec::ReadRecord(reader, value);
    }
    bool IsEmpty(const void* value) const override { return Load(value) == T(); }

private:
    // By copy, since the value may be an enumeration over T.
    static T Load(const void* value) {
        T number;
        std::memcpy(&number, value, sizeof number);
        return number;
    }
    static void Store(void* value, T number) { std::memcpy(value, &number, sizeof number); }
};

/// GUIDs, date-times and decimals.
template <class T, auto Write, auto Read>
class LayoutCodec final : public Codec {
public:
    LayoutCodec() : Codec(Shape::Value) {}

    // Only the header is written here; the Write method has to supply all that follows it, in the
    // form that Read expects.
    void WriteField(RecordWriter& writer, int number, const void* value) const override {
        writer.Header(number, WireType::LengthDelimited);
        (writer.*Write)(*static_cast<const T*>(value));
    }
    // A DateTime is written even when it equals DateTime(), whereas a default Guid or Decimal is
    // left out.
    void WriteMember(RecordWriter& writer, int number, const void* value) const override {
        if (std::is_same_v<T, DateTime> || !IsEmpty(value))
            WriteField(writer, number, value);
    }
    // Assigned through a T pointer, so unlike with NumberCodec the value must really be a T.
    void ReadField(RecordReader& reader, void* value) const override { *static_cast<T*>(value) = (reader.*Read)(); }
    bool IsEmpty(const void* value) const override { return *static_cast<const T*>(value) == T(); }
};

/// Texts and byte arrays. A member is left out when it is null or, if its type has no null, when it is empty.
template <class T>
class StringCodec final : public Codec {
public:
    StringCodec() : Codec(Shape::Reference) {}

    // A null writes nothing, not even a header, while an empty text or array still gets its field.
    void WriteField(RecordWriter& writer, int number, const void* value) const override {
        if (IsNull(value))
            return;
        writer.Header(number, WireType::LengthDelimited);
        if constexpr (std::is_same_v<T, Bytes>) {
            writer.WriteBytes(*static_cast<const T*>(value));
        } else if constexpr (std::is_same_v<T, GuidText>) {
            writer.WriteString(static_cast<const T*>(value)->view());
        } else {
            writer.WriteString(*static_cast<const T*>(value));
        }
    }
    // Where the type has a null, an empty value is passed on and written, which keeps it apart
    // from null; WriteField itself drops the null.
    void WriteMember(RecordWriter& writer, int number, const void* value) const override {
        if (HasNull || !IsEmpty(value))
            WriteField(writer, number, value);
    }
    // Bytes are appended while texts are replaced. An array that holds 3 bytes and reads a field
    // of 2 ends with 5, so the target must be empty if only the field's content is wanted.
    void ReadField(RecordReader& reader, void* value) const override {
        if constexpr (std::is_same_v<T, Bytes>)
            Append(*static_cast<T*>(value), reader.ReadBytes());
        else if constexpr (std::is_same_v<T, GuidText>)
            reader.ReadGuidText(*static_cast<T*>(value));
        else
            *static_cast<T*>(value) = reader.ReadString();
    }
    // Decided at compile time, because only the types counted in HasNull are asked for an IsNull
    // method.
    bool IsNull(const void* value) const override {
        if constexpr (HasNull)
            return static_cast<const T*>(value)->IsNull();
        return false;
    }
    bool IsEmpty(const void* value) const override { return static_cast<const T*>(value)->empty(); }

private:
    // Steers both IsNull and WriteMember, so a further text type with a null must be listed here
    // or its nulls would be treated as values.
    static constexpr bool HasNull = std::is_same_v<T, NullableString> || std::is_same_v<T, GuidText>;
};

// One instance for each codec type, made at the first call; the language makes that initialization
// happen once even when threads race for it. Sharing works because the codecs keep no state for a
// single value.
template <class C>
const Codec* Shared() {
    // Never destroyed: a socket thread may still be decoding while the process exits.
    static const C* codec = new C;
    return codec;
}

} // namespace

// Gives null for any kind not listed, so callers must check. Enum is among those: for an
// enumeration, the kind of its underlying number has to be passed.
const Codec* ScalarCodecOf(TypeKind kind) {
    using W = RecordWriter;
    using R = RecordReader;
    switch (kind) {
    case TypeKind::Bool:
        return Shared<NumberCodec<bool, &R::ReadBool>>();
    case TypeKind::UInt8:
        return Shared<NumberCodec<uint8_t, &R::ReadByte>>();
    case TypeKind::Int32:
        return Shared<NumberCodec<int32_t, &R::ReadInt32>>();
    case TypeKind::UInt32:
        return Shared<NumberCodec<uint32_t, &R::ReadUInt32>>();
    case TypeKind::Int64:
        return Shared<NumberCodec<int64_t, &R::ReadInt64>>();
    case TypeKind::UInt64:
        return Shared<NumberCodec<uint64_t, &R::ReadUInt64>>();
    case TypeKind::Float:
        return Shared<NumberCodec<float, &R::ReadFloat>>();
    case TypeKind::Double:
        return Shared<NumberCodec<double, &R::ReadDouble>>();
    case TypeKind::Guid:
        return Shared<LayoutCodec<Guid, &W::WriteGuid, &R::ReadGuid>>();
    case TypeKind::DateTime:
        return Shared<LayoutCodec<DateTime, &W::WriteDateTime, &R::ReadDateTime>>();
    case TypeKind::Decimal:
        return Shared<LayoutCodec<Decimal, &W::WriteDecimal, &R::ReadDecimal>>();
    case TypeKind::String:
        return Shared<StringCodec<std::string>>();
    case TypeKind::NullableString:
        return Shared<StringCodec<NullableString>>();
    case TypeKind::GuidText:
        return Shared<StringCodec<GuidText>>();
    case TypeKind::Bytes:
        return Shared<StringCodec<Bytes>>();
    default:
        return nullptr;
    }
}

} // namespace game::codec
