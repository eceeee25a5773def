/*
 * Writes and reads pairs and dictionaries, where a dictionary is a run of sub-messages that share
 * one field number. When key and value both have a number form and the entries' layout is known,
 * the whole run is handed to the composed number entries, for writing and reading alike. Otherwise
 * entries are written one at a time, and each is read into scratch values before it goes into the
 * dictionary. Reading starts right after the header of the first entry and adds to what the
 * dictionary already holds.
 */
#include "records/codec/forms/DictCodecs.h"

#include "base/GuidText.h"
#include "base/HashIndex.h"
#include "base/NullableString.h"
#include "records/codec/forms/NumberEntries.h"
#include "records/codec/forms/Scratch.h"

namespace game::codec {

namespace {

// In the map form an empty text is left out of its entry, so nothing is read for it. A null still
// there after reading stands for that empty text and is turned back into it.
void ReplaceNullText(const TypeInfo& type, void* value) {
    if (type.kind == TypeKind::NullableString && static_cast<NullableString*>(value)->IsNull())
        *static_cast<NullableString*>(value) = "";
    else if (type.kind == TypeKind::GuidText && static_cast<GuidText*>(value)->IsNull())
        *static_cast<GuidText*>(value) = "";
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

// A missing key is only reported, not failed, since the callers differ: PairCodec ignores it and
// DictCodec decides by its form. Fields may come in either order, and unknown ones are skipped.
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

// Number forms alone are not enough: NumberEntriesOf gives null when the value's offset is
// unknown, and the entry-by-entry ways then serve numbers too.
DictCodec::DictCodec(const TypeInfo& type, EntryForm entry, Form form)
    : Codec(Shape::Repeated), type(type), entry(entry), form(form), numbers(nullptr) {
    if (entry.key.numberForm() && entry.value.numberForm())
        numbers = NumberEntriesOf(type);
}

void DictCodec::WriteField(RecordWriter& writer, int number, const void* value) const {
    const DictOps& ops = *type.dict;
    if (numbers)
        return numbers->write(writer, number, value, ops, form == Form::Pairs);
    // An offset of 0 means that the layout is unknown, as a value cannot lie where its key does.
    if (ops.valueOffset != 0) {
        // Walked in place where the entries' layout is known, without a call for each.
        const detail::HashIndex& slots = ops.slots(value);
        const auto* const entries = static_cast<const std::byte*>(ops.entries(value));
        for (int slot = slots.NextUsed(detail::HashIndex::None); slot != detail::HashIndex::None;
             slot = slots.NextUsed(slot)) {
            const std::byte* const entry = entries + ops.entrySize * static_cast<size_t>(slot);
            WriteEntry(writer, number, entry, entry + ops.valueOffset);
        }
        return;
    }
    // forEach takes a plain function and a context, so the lambda travels as the context and is
    // called through its address.
    auto write = [&](const void* key, const void* item) { WriteEntry(writer, number, key, item); };
    type.dict->forEach(value, &write, [](void* context, const void* key, void* item) {
        (*static_cast<decltype(write)*>(context))(key, item);
    });
}

void DictCodec::WriteMember(RecordWriter& writer, int number, const void* value) const {
    DictCodec::WriteField(writer, number, value);
}

// In the map form an entry whose key and value are both empty is still written, with a length of
// 0, so that it is not lost.
void DictCodec::WriteEntry(RecordWriter& writer, int number, const void* key, const void* value) const {
    const RecordWriter::Token token = length.OpenField(writer, number);
    if (form == Form::Pairs || !entry.key.IsEmpty(key))
        entry.key.WriteField(writer, 1, key);
    if (form == Form::Pairs || !entry.value.IsEmpty(value))
        entry.value.WriteField(writer, 2, value);
    length.Close(writer, token);
}

void DictCodec::ReadField(RecordReader& reader, void* value) const {
    // The flag here is true for maps, while the one given to write is true for pairs.
    if (numbers)
        return numbers->read(reader, value, *type.dict, form == Form::Map);
    if (IsEmpty(value))
        type.dict->reserve(value, reader.EstimateRun());
    // Taken before any entry is read, because the key and value inside have headers of their own.
    const int number = reader.fieldNumber();
    // Each turn has new scratch values, so a field missing from one entry cannot take its value
    // from the entry before.
    do
        ReadEntry(reader, value, Scratch(*type.key).get(), Scratch(*type.element).get());
    while (reader.TryReadHeader(number));
}

void DictCodec::ReadEntry(RecordReader& reader, void* dict, void* key, void* value) const {
    const RecordReader::Token token = reader.Open();
    const bool hasKey = entry.Read(reader, key, value);
    reader.Close(token);

    // A repeated key replaces its value in the map form but goes to add in the pair form. There a
    // missing key fails at once if it is a reference; any other kind is added as the scratch value
    // began.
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

// Any Error from add is reported as a repeated key, with its message kept.
void DictCodec::AddPair(void* dict, void* key, void* value) const {
    try {
        type.dict->add(dict, key, value);
    } catch (const Error& duplicate) {
        Throw(RecordFailure::DuplicateKey, duplicate.message());
    }
}

} // namespace game::codec
