#pragma once

#include "records/codec/ClassHooks.h"
#include "records/codec/Codec.h"

namespace game::codec {

/// How one element of a list is framed. Every element is written, a zero too, and none is packed. One that can be null
/// is field 1 of a group of its own, unless it is bare; a bare null cannot be written.
class ElementForm {
public:
    ElementForm(const Codec& codec, bool isBare);

    void Write(RecordWriter& writer, int number, const void* element) const;
    void Read(RecordReader& reader, void* element) const;
    /// Like Read, for an element that was just added and is null or zero.
    void ReadNew(RecordReader& reader, void* element) const;

    const Codec& codec;

private:
    bool isWrapped;

public:
    /// Set for a record class whose elements are not wrapped, which is read and written without a virtual call.
    const class ObjectCodec* objects;
};

class ListCodec final : public Codec {
public:
    ListCodec(const TypeInfo& type, ElementForm element);

    void WriteField(RecordWriter& writer, int number, const void* value) const override;
    void WriteMember(RecordWriter& writer, int number, const void* value) const override;
    void ReadField(RecordReader& reader, void* value) const override;
    bool IsEmpty(const void* value) const override { return ops.count(value) == 0; }

private:
    void ReadPacked(RecordReader& reader, void* value) const;
    bool ReadShortIntegers(RecordReader& reader, void* value) const;

    const ListOps& ops;
    size_t elementSize;
    ElementForm element;
    /// Int32, UInt32, Int64 or UInt64 for a list of integers of those sizes written as varints, Opaque otherwise.
    TypeKind integerKind;
};

/// A Ref to a class that is a sequence. It has no sub-message of its own, and reading goes through its Add.
class SequenceCodec final : public Codec {
public:
    SequenceCodec(const TypeInfo& type, SequenceHooks hooks, ElementForm element)
        : Codec(Shape::Repeated), type(type), hooks(hooks), element(element) {}

    void WriteField(RecordWriter& writer, int number, const void* value) const override;
    void ReadField(RecordReader& reader, void* value) const override;
    void ReadRecord(RecordReader& reader, void* value) const override;
    bool IsNull(const void* value) const override { return type.reference->get(value) == nullptr; }
    bool IsEmpty(const void* value) const override;

private:
    Object& GetOrCreate(void* value) const;

    const TypeInfo& type;
    SequenceHooks hooks;
    ElementForm element;
};

} // namespace game::codec
