#pragma once

#include "records/codec/ClassHooks.h"
#include "records/codec/forms/LengthGuess.h"
#include "records/codec/forms/RecordPlan.h"

namespace game::codec {

/// A value struct. As a member it is written even when all its fields are left out.
class StructCodec final : public Codec {
public:
    explicit StructCodec(const RecordPlan& plan) : Codec(Shape::Value), plan(plan) {}

    void WriteField(RecordWriter& writer, int number, const void* value) const override;
    void WriteMember(RecordWriter& writer, int number, const void* value) const override;
    void ReadField(RecordReader& reader, void* value) const override;
    void WriteRecord(RecordWriter& writer, const void* value) const override { plan.WriteFields(writer, value); }
    void ReadRecord(RecordReader& reader, void* value) const override { plan.ReadFields(reader, value); }

private:
    const RecordPlan& plan;
    LengthGuess length;
};

/// A Ref to a record class, whose content follows a plan or is left to hooks.
class ObjectCodec final : public Codec {
public:
    ObjectCodec(const TypeInfo& type, const RecordPlan& plan) : Codec(Shape::Reference), type(type), plan(&plan) {}
    ObjectCodec(const TypeInfo& type, CustomHooks hooks) : Codec(Shape::Reference), type(type), hooks(hooks) {}

    void WriteField(RecordWriter& writer, int number, const void* value) const override;
    void WriteMember(RecordWriter& writer, int number, const void* value) const override;
    void WriteElement(RecordWriter& writer, int number, const void* value) const override;
    void ReadField(RecordReader& reader, void* value) const override;
    void WriteRecord(RecordWriter& writer, const void* value) const override;
    void ReadRecord(RecordReader& reader, void* value) const override;
    bool IsNull(const void* value) const override { return type.reference->get(value) == nullptr; }

    /// WriteElement for `count` elements that lie `step` bytes apart.
    void WriteElements(RecordWriter& writer, int number, const std::byte* element, int count, size_t step) const;
    /// Like ReadField, into a reference that is null.
    void ReadNewField(RecordReader& reader, void* value) const;
    /// Like ReadRecord, but gives whatever object the data calls for, of the declared class or not.
    Ref<Object> ReadObject(RecordReader& reader, Ref<Object> object) const;

private:
    void WriteObjectField(RecordWriter& writer, int number, const Object& object) const;
    void WriteObject(RecordWriter& writer, const Object& object) const;

    const TypeInfo& type;
    const RecordPlan* plan = nullptr;
    CustomHooks hooks;
    LengthGuess length;
};

} // namespace game::codec
