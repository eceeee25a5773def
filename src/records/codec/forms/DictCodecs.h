#pragma once

// A pair, and each entry of a dictionary, is a sub-message with the key as field 1 and the value as field 2.

#include "base/TypeInfo.h"
#include "records/codec/Codec.h"
#include "records/codec/forms/LengthGuess.h"

namespace game::codec {

struct EntryForm {
    /// Whether the key was among the fields.
    bool Read(RecordReader& reader, void* keyAt, void* valueAt) const;

    const Codec& key;
    const Codec& value;
};

class PairCodec final : public Codec {
public:
    PairCodec(const TypeInfo& type, EntryForm entry) : Codec(Shape::Value), ops(*type.pair), entry(entry) {}

    void WriteField(RecordWriter& writer, int number, const void* value) const override;
    void ReadField(RecordReader& reader, void* value) const override;
    void WriteRecord(RecordWriter& writer, const void* value) const override;
    void ReadRecord(RecordReader& reader, void* value) const override;

private:
    const PairOps& ops;
    EntryForm entry;
};

class DictCodec final : public Codec {
public:
    enum class Form {
        Map,   // zeros and empty texts are left out; a repeated key replaces its value
        Pairs, // only nulls are left out; a repeated or missing key fails
    };

    DictCodec(const TypeInfo& type, EntryForm entry, Form form);

    void WriteField(RecordWriter& writer, int number, const void* value) const override;
    void WriteMember(RecordWriter& writer, int number, const void* value) const override;
    void ReadField(RecordReader& reader, void* value) const override;
    bool IsEmpty(const void* value) const override { return type.dict->count(value) == 0; }

private:
    void WriteEntry(RecordWriter& writer, int number, const void* key, const void* value) const;
    void ReadEntry(RecordReader& reader, void* dict, void* key, void* value) const;
    void AddPair(void* dict, void* key, void* value) const;

    const TypeInfo& type;
    EntryForm entry;
    Form form;
    /// Null unless key and value are numbers, whose entries are small enough to be composed in place.
    const struct NumberEntries* numbers;
    LengthGuess length;
};

} // namespace game::codec
