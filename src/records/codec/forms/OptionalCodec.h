#pragma once

#include "base/TypeInfo.h"
#include "records/codec/Codec.h"

namespace game::codec {

/// Gives a byte array or a collection a null. What is there is written, even when it is empty.
class OptionalCodec final : public Codec {
public:
    OptionalCodec(const TypeInfo& type, const Codec& inner) : Codec(inner.shape), ops(*type.optional), inner(inner) {}

    void WriteField(RecordWriter& writer, int number, const void* value) const override {
        if (const void* held = ops.get(value))
            inner.WriteField(writer, number, held);
    }
    void ReadField(RecordReader& reader, void* value) const override { inner.ReadField(reader, ops.ensure(value)); }
    bool IsNull(const void* value) const override { return ops.get(value) == nullptr; }
    bool IsEmpty(const void* value) const override { return IsNull(value) || inner.IsEmpty(ops.get(value)); }

private:
    const OptionalOps& ops;
    const Codec& inner;
};

} // namespace game::codec
