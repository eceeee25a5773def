#pragma once

// A Codec writes and reads the values of one C++ type, which it is handed by address. PublicSerializer builds them from
// the class tables; they never change afterwards, so any number of threads may use one at a time.

#include "records/codec/RecordReader.h"
#include "records/codec/RecordWriter.h"

namespace game {

class Codec {
public:
    enum class Shape {
        Value,     // one field, always there
        Reference, // one field, or null: texts, byte arrays and record classes
        Repeated,  // a field for each element or entry
    };

    explicit Codec(Shape shape, WireType packedType = WireType::None) : shape(shape), packedType(packedType) {}
    virtual ~Codec() = default;

    /// Writes header and value, a zero too. Null and an empty collection write nothing.
    virtual void WriteField(RecordWriter& writer, int number, const void* value) const = 0;
    /// Reads the field whose header was just read, and for a collection those of the same number that follow it.
    /// Scalars are replaced; records are filled in place, and collections and byte arrays grow.
    virtual void ReadField(RecordReader& reader, void* value) const = 0;

    /// As a member of a record, where most types leave their zero out.
    virtual void WriteMember(RecordWriter& writer, int number, const void* value) const {
        WriteField(writer, number, value);
    }

    /// As an element that has no group of its own, which cannot be null.
    virtual void WriteElement(RecordWriter& writer, int number, const void* value) const {
        if (isReference() && IsNull(value))
            Throw(RecordFailure::NullReference);
        WriteField(writer, number, value);
    }

    /// As the whole content of a stream or sub-message. What has no fields of its own is field 1.
    virtual void WriteRecord(RecordWriter& writer, const void* value) const { WriteField(writer, 1, value); }
    virtual void ReadRecord(RecordReader& reader, void* value) const {
        while (const int number = reader.ReadHeader())
            number == 1 ? ReadField(reader, value) : reader.Skip();
    }

    virtual bool IsNull(const void*) const { return false; }
    /// Null, zero, or without characters or elements.
    virtual bool IsEmpty(const void* value) const { return IsNull(value); }

    /// What a number's codec does without a virtual call, for the inner loops of records and dictionaries: its field
    /// into bytes from RecordWriter::Raw (at most MaxNumberFieldSize), the same but nothing for zero, and a read.
    struct NumberForm {
        uint8_t* (*encodeField)(uint8_t* out, int number, const void* value) = nullptr;
        uint8_t* (*encodeMember)(uint8_t* out, int number, const void* value) = nullptr;
        void (*read)(RecordReader& reader, void* value) = nullptr;
    };
    /// Null for every type but a number.
    const NumberForm* numberForm() const { return asNumber.read ? &asNumber : nullptr; }

    bool isNumber() const { return packedType != WireType::None; }
    bool isReference() const { return shape == Shape::Reference; }
    bool isRepeated() const { return shape == Shape::Repeated; }

    const Shape shape;
    /// The wire type of a number inside a packed block; None for every other type.
    const WireType packedType;

protected:
    NumberForm asNumber;
};

} // namespace game
