#include "records/codec/forms/DictCodecs.h"

#include "base/NullableString.h"
#include "records/codec/forms/NumberEntries.h"
#include "records/codec/forms/Scratch.h"

namespace game::codec {

namespace {

void ReplaceNullText(const TypeInfo& type, void* value) {
    if (type.kind == TypeKind::NullableString && static_cast<NullableString*>(value)->IsNull())
        *static_cast<NullableString*>(value) = "";
}

/// As EntryForm::Read, without a virtual call.
bool ReadNumbers(RecordReader& reader, const Codec::NumberForm& key, void* keyAt, const Codec::NumberForm& value,
                 void* valueAt) {
    bool hasKey = false;
    while (const int number = reader.ReadHeader()) {
        if (number == 1) {
            key.read(reader, keyAt);
            hasKey = true;
        } else if (number == 2) {
            value.read(reader, valueAt);
        } else {
            reader.Skip();
        }
    }
    return hasKey;
}

} // namespace

bool EntryForm::Read(RecordReader& reader, void* keyAt, void* valueAt) const {
    const Codec::NumberForm* keyNumber = key.numberForm();
    const Codec::NumberForm* valueNumber = value.numberForm();
    if (keyNumber && valueNumber)
        return ReadNumbers(reader, *keyNumber, keyAt, *valueNumber, valueAt);
    bool hasKey = false;
    while (const int number = reader.ReadHeader()) {
        if (number == 1) {
            key.ReadField(reader, keyAt);
            hasKey = true;
        } else if (number == 2) {
            value.ReadField(reader, valueAt);
        } else {
            reader.Skip();
        }
    }
    return hasKey;
}

void PairCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    writer.Header(number, WireType::LengthDelimited);
    const RecordWriter::Token token = writer.Open();
    WriteRecord(writer, value);
    writer.Close(token);
}

void PairCodec::ReadField(RecordReader& reader, void* value) const {
    const RecordReader::Token token = reader.Open();
    ReadRecord(reader, value);
    reader.Close(token);
}

void PairCodec::WriteRecord(RecordWriter& writer, const void* value) const {
    entry.key.WriteField(writer, 1, ops.first(value));
    entry.value.WriteField(writer, 2, ops.second(value));
}

void PairCodec::ReadRecord(RecordReader& reader, void* value) const {
    entry.Read(reader, ops.first(value), ops.second(value));
}

DictCodec::DictCodec(const TypeInfo& type, EntryForm entry, Form form)
    : Codec(Shape::Repeated), type(type), entry(entry), form(form), keyNumber(entry.key.numberForm()),
      valueNumber(entry.value.numberForm()), encodeNumbers(NumberEntryEncoderOf(*type.key, *type.element)) {
    if (!keyNumber || !valueNumber || !encodeNumbers)
        keyNumber = valueNumber = nullptr, encodeNumbers = nullptr;
}

void DictCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    if (encodeNumbers)
        return WriteNumberEntries(writer, number, value);
    auto write = [&](const void* key, const void* item) { WriteEntry(writer, number, key, item); };
    type.dict->forEach(value, &write, [](void* context, const void* key, void* item) {
        (*static_cast<decltype(write)*>(context))(key, item);
    });
}

void DictCodec::WriteEntry(RecordWriter& writer, int number, const void* key, const void* value) const {
    writer.Header(number, WireType::LengthDelimited);
    const RecordWriter::Token token = writer.Open();
    if (form == Form::Pairs || !entry.key.IsEmpty(key))
        entry.key.WriteField(writer, 1, key);
    if (form == Form::Pairs || !entry.value.IsEmpty(value))
        entry.value.WriteField(writer, 2, value);
    writer.Close(token);
}

/// The same bytes as WriteEntry gives. The content of an entry takes at most 22 bytes, so its length is one byte.
void DictCodec::WriteNumberEntries(RecordWriter& writer, int number, const void* value) const {
    struct Run {
        RecordWriter& writer;
        uint64_t header;
        EncodeNumberEntry encode;
        bool withZeros;
    } run{writer, static_cast<uint64_t>(number) << 3 | static_cast<uint64_t>(WireType::LengthDelimited), encodeNumbers,
          form == Form::Pairs};
    type.dict->forEach(value, &run, [](void* context, const void* key, void* item) {
        constexpr size_t MostBytes = 5 + 1 + 2 * RecordWriter::MaxNumberFieldSize;
        const Run& run = *static_cast<const Run*>(context);
        uint8_t* const length = RecordWriter::EncodeVarint(run.writer.Raw(MostBytes), run.header);
        uint8_t* const end = run.encode(length + 1, key, item, run.withZeros);
        *length = static_cast<uint8_t>(end - length - 1);
        run.writer.Commit(end);
    });
}

void DictCodec::ReadField(RecordReader& reader, void* value) const {
    if (IsEmpty(value))
        type.dict->reserve(value, reader.EstimateRun());
    const int number = reader.fieldNumber();
    if (keyNumber)
        return ReadNumberEntries(reader, value, number);
    do
        ReadEntry(reader, value, Scratch(*type.key).get(), Scratch(*type.element).get());
    while (reader.TryReadHeader(number));
}

/// As ReadEntry for each entry of the run.
void DictCodec::ReadNumberEntries(RecordReader& reader, void* dict, int number) const {
    // Most of a battle record is such entries, and zeroed memory is all the construction that they need.
    do {
        uint64_t key = 0;
        uint64_t item = 0;
        const RecordReader::Token token = reader.Open();
        ReadNumbers(reader, *keyNumber, &key, *valueNumber, &item);
        reader.Close(token);
        if (form == Form::Map)
            type.dict->set(dict, &key, &item);
        else
            AddPair(dict, &key, &item);
    } while (reader.TryReadHeader(number));
}

void DictCodec::ReadEntry(RecordReader& reader, void* dict, void* key, void* value) const {
    const RecordReader::Token token = reader.Open();
    const bool hasKey = entry.Read(reader, key, value);
    reader.Close(token);

    if (form == Form::Map) {
        ReplaceNullText(*type.key, key);
        ReplaceNullText(*type.element, value);
        type.dict->set(dict, key, value);
    } else if (!hasKey && entry.key.isReference()) {
        Throw(RecordFailure::NullKey);
    } else {
        AddPair(dict, key, value);
    }
}

void DictCodec::AddPair(void* dict, void* key, void* value) const {
    try {
        type.dict->add(dict, key, value);
    } catch (const Error& duplicate) {
        Throw(RecordFailure::DuplicateKey, duplicate.message());
    }
}

} // namespace game::codec
