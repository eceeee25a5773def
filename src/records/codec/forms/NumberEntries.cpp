#include "records/codec/forms/NumberEntries.h"

#include "base/Error.h"
#include "base/HashIndex.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace game::codec {

namespace {

template <class T>
T Load(const void* value) {
    T number;
    std::memcpy(&number, value, sizeof number);
    return number;
}

/// As the number's own codec reads it.
template <class T>
T ReadNumber(RecordReader& reader) {
    if constexpr (std::is_same_v<T, bool>)
        return reader.ReadBool();
    else if constexpr (std::is_same_v<T, uint8_t>)
        return reader.ReadByte();
    else if constexpr (std::is_same_v<T, int32_t>)
        return reader.ReadInt32();
    else if constexpr (std::is_same_v<T, uint32_t>)
        return reader.ReadUInt32();
    else if constexpr (std::is_same_v<T, int64_t>)
        return reader.ReadInt64();
    else if constexpr (std::is_same_v<T, uint64_t>)
        return reader.ReadUInt64();
    else if constexpr (std::is_same_v<T, float>)
        return reader.ReadFloat();
    else
        return reader.ReadDouble();
}

/// Composes `count` entries that lie one after another from `entry` on, into room for them all, and gives the end.
template <class K, class V, bool WithZeros>
uint8_t* EncodeEntries(uint8_t* out, const uint8_t (&header)[RecordWriter::MaxLengthSize], size_t headerSize,
                       const std::byte* entry, size_t entrySize, size_t valueOffset, int count) {
    for (; count > 0; --count, entry += entrySize) {
        std::memcpy(out, header, sizeof header);
        uint8_t* const length = out + headerSize;
        uint8_t* end = length + 1;
        if (const K key = Load<K>(entry); WithZeros || key != K())
            end = RecordWriter::EncodeNumberField(end, 1, key);
        if (const V value = Load<V>(entry + valueOffset); WithZeros || value != V())
            end = RecordWriter::EncodeNumberField(end, 2, value);
        *length = static_cast<uint8_t>(end - length - 1);
        out = end;
    }
    return out;
}

template <class K, class V, bool WithZeros>
void WriteEntries(RecordWriter& writer, int number, const void* dict, const DictOps& ops) {
    // The content of an entry takes at most 22 bytes, so its length is one byte. Room is made for a stretch of entries
    // at a time, and the entry's header is copied whole.
    constexpr size_t MostBytes = RecordWriter::MaxLengthSize + 1 + 2 * RecordWriter::MaxNumberFieldSize;
    constexpr int Stretch = 256;
    uint8_t header[RecordWriter::MaxLengthSize];
    const auto headerSize =
        static_cast<size_t>(RecordWriter::EncodeVarint(header, static_cast<uint64_t>(number) << 3 |
                                                                   static_cast<int>(WireType::LengthDelimited)) -
                            header);
    const detail::HashIndex& slots = ops.slots(dict);
    const auto* const entries = static_cast<const std::byte*>(ops.entries(dict));
    const size_t entrySize = ops.entrySize;
    const size_t valueOffset = ops.valueOffset;
    // A dictionary from which nothing was removed has every slot before its end in use: all of it is one array.
    if (slots.Count() == slots.SlotEnd()) {
        for (int slot = 0, left = slots.Count(); left > 0;) {
            const int run = std::min(left, Stretch);
            uint8_t* const out = writer.Raw(MostBytes * static_cast<size_t>(run));
            writer.Commit(EncodeEntries<K, V, WithZeros>(
                out, header, headerSize, entries + entrySize * static_cast<size_t>(slot), entrySize, valueOffset, run));
            slot += run;
            left -= run;
        }
        return;
    }
    // Otherwise slots in use one after another are walked as an array.
    int slot = slots.NextUsed(detail::HashIndex::None);
    while (slot != detail::HashIndex::None) {
        int run = 1;
        while (run < Stretch && slots.NextUsed(slot + run - 1) == slot + run)
            ++run;
        uint8_t* const out = writer.Raw(MostBytes * static_cast<size_t>(run));
        writer.Commit(EncodeEntries<K, V, WithZeros>(
            out, header, headerSize, entries + entrySize * static_cast<size_t>(slot), entrySize, valueOffset, run));
        slot = slots.NextUsed(slot + run - 1);
    }
}

template <class K, class V>
void Write(RecordWriter& writer, int number, const void* dict, const DictOps& ops, bool withZeros) {
    withZeros ? WriteEntries<K, V, true>(writer, number, dict, ops)
              : WriteEntries<K, V, false>(writer, number, dict, ops);
}

/// Entries are decoded into a batch on the stack and added together, so that the dictionary is sized once, before it
/// is filled, for all but the longest runs.
template <class K, class V>
class Batch {
public:
    Batch(RecordReader& reader, void* dict, const DictOps& ops, bool isMap)
        : reader(reader), dict(dict), ops(ops), isMap(isMap) {}

    void ReadRun() {
        const int number = reader.fieldNumber();
        bool isFirst = true;
        // Each turn begins right after the header of an entry.
        do {
            if (pending == Size) {
                // Only a long run comes here; what follows of it is counted once.
                Flush(isFirst ? reader.EstimateRun() : 0);
                isFirst = false;
            }
            if (!ReadShortEntries(number)) {
                entries[pending] = {};
                ReadEntry(entries[pending++]);
            }
        } while (reader.TryReadHeader(number));
        Flush(0);
    }

private:
    static constexpr int Size = 64;
    struct Entry {
        K key;
        V value;
    };

    void ReadEntry(Entry& entry) {
        const RecordReader::Token token = reader.Open();
        while (const int field = reader.ReadHeader()) {
            if (field == 1)
                entry.key = ReadNumber<K>(reader);
            else if (field == 2)
                entry.value = ReadNumber<V>(reader);
            else
                reader.Skip();
        }
        reader.Close(token);
    }
    /// Most entries have a length of one byte, and a key and a value whose fields, if there, come in order in their
    /// own wire types with a header of one byte and, for integers, a value that the reader would take as it stands.
    /// Those are decoded here, with the one-byte headers of the run between them, as long as the batch has room;
    /// anything else is left to the field-by-field reading, which also gives every failure. Leaves the reader after
    /// the last entry decoded, and gives whether there was one.
    bool ReadShortEntries(int number) {
        const ByteView ahead = reader.Ahead();
        if (ahead.empty() || !reader.CanDescend())
            return false;
        const uint8_t* const start = ahead.data();
        const uint8_t* const stop = start + ahead.size();
        const auto header = static_cast<uint8_t>(number << 3 | static_cast<int>(WireType::LengthDelimited));
        const uint8_t* done = start; // after the last entry decoded
        const uint8_t* at = start;   // after the header of the next one
        // The count is held apart from the batch, whose keys it might otherwise be taken to alias.
        int count = pending;
        while (count < Size) {
            const uint8_t* end = PlainEntry(at, stop, entries[count]);
            if (!end && !(end = ShortEntry(at, stop, entries[count])))
                break;
            ++count;
            done = end;
            if (number >= 16 || end == stop || *end != header)
                break;
            at = end + 1;
        }
        pending = count;
        reader.Advance(static_cast<size_t>(done - start));
        return done != start;
    }
    /// The commonest entry, a key of one byte and a value of fixed width, both there, decoded in one straight pass:
    /// past the entry whose length is at `at`, or null when it is not one of those, or the types have none.
    static const uint8_t* PlainEntry(const uint8_t* at, const uint8_t* stop, Entry& entry) {
        if constexpr (WireTypeOf<K> == WireType::Varint && !std::is_same_v<K, bool> &&
                      WireTypeOf<V> != WireType::Varint) {
            constexpr uint32_t Length = 3 + sizeof(V);
            // The entry's length, the key's header, a key under 0x80 and the value's header.
            constexpr uint32_t Expected = Length | HeaderOf<K>(1) << 8 | uint32_t{HeaderOf<V>(2)} << 24;
            constexpr uint32_t Mask = 0xFF80FFFF;
            if (static_cast<size_t>(stop - at) <= Length)
                return nullptr;
            const uint32_t word = at[0] | at[1] << 8 | at[2] << 16 | uint32_t{at[3]} << 24;
            if ((word & Mask) != Expected)
                return nullptr;
            entry.key = static_cast<K>(at[2]);
            std::memcpy(&entry.value, at + 4, sizeof entry.value);
            return at + 1 + Length;
        } else {
            return nullptr;
        }
    }
    /// Past the entry whose length is at `at`, or null when it is not short.
    static const uint8_t* ShortEntry(const uint8_t* at, const uint8_t* stop, Entry& entry) {
        if (at == stop || *at >= 0x80 || *at >= stop - at)
            return nullptr;
        const uint8_t* const end = at + 1 + *at;
        entry = {};
        ++at;
        if (at < end && *at == HeaderOf<K>(1) && !(at = ShortValue(at + 1, end, entry.key)))
            return nullptr;
        if (at < end && *at == HeaderOf<V>(2) && !(at = ShortValue(at + 1, end, entry.value)))
            return nullptr;
        return at == end ? end : nullptr;
    }
    template <class T>
    static constexpr uint8_t HeaderOf(int field) {
        return static_cast<uint8_t>(field << 3 | static_cast<int>(WireTypeOf<T>));
    }
    /// Past the value, or null when it is not short or would not be read as it stands. A varint is short while it
    /// has bytes to spare in its type, so that it cannot overflow or be negative.
    template <class T>
    static const uint8_t* ShortValue(const uint8_t* at, const uint8_t* stop, T& value) {
        if constexpr (WireTypeOf<T> != WireType::Varint) {
            if (static_cast<size_t>(stop - at) < sizeof value)
                return nullptr;
            std::memcpy(&value, at, sizeof value);
            return at + sizeof value;
        } else if constexpr (sizeof(T) == 1) {
            constexpr unsigned Largest = std::is_same_v<T, bool> ? 1 : 0x7F;
            if (at == stop || *at > Largest)
                return nullptr;
            value = static_cast<T>(*at);
            return at + 1;
        } else {
            constexpr int MostBytes = sizeof(T) == 4 ? 4 : 8;
            uint64_t held = 0;
            for (int shift = 0; at != stop && shift < 7 * MostBytes; shift += 7) {
                const uint8_t byte = *at++;
                held |= static_cast<uint64_t>(byte & 0x7F) << shift;
                if (byte < 0x80) {
                    value = static_cast<T>(held);
                    return at;
                }
            }
            return nullptr;
        }
    }

    void Flush(int more) {
        if (pending == 0)
            return;
        const bool asBytes = ops.addMany && ops.entrySize == sizeof(Entry) && ops.valueOffset == offsetof(Entry, value);
        // Adding many sizes the dictionary for them itself.
        if (more > 0 || !asBytes)
            ops.reserve(dict, ops.count(dict) + pending + more);
        if (asBytes)
            AddAll();
        else
            AddEach();
        pending = 0;
    }
    /// In one call, where the dictionary's entries are laid out as the batch's.
    void AddAll() {
        try {
            ops.addMany(dict, entries, pending, isMap);
        } catch (const Error& duplicate) {
            Throw(RecordFailure::DuplicateKey, duplicate.message());
        }
    }
    void AddEach() {
        for (Entry& entry : std::span(entries, pending)) {
            if (isMap) {
                ops.set(dict, &entry.key, &entry.value);
                continue;
            }
            try {
                ops.add(dict, &entry.key, &entry.value);
            } catch (const Error& duplicate) {
                Throw(RecordFailure::DuplicateKey, duplicate.message());
            }
        }
    }

    RecordReader& reader;
    void* const dict;
    const DictOps& ops;
    const bool isMap;
    int pending = 0;
    Entry entries[Size];
};

template <class K, class V>
void Read(RecordReader& reader, void* dict, const DictOps& ops, bool isMap) {
    Batch<K, V>(reader, dict, ops, isMap).ReadRun();
}

template <class K, class V>
constexpr NumberEntries Form{&Write<K, V>, &Read<K, V>};

TypeKind KindOf(const TypeInfo& type) {
    return (type.kind == TypeKind::Enum ? *type.element : type).kind;
}

/// Calls `choose` with a null pointer of the number type of that kind; gives null for any other kind.
template <class Choose>
const NumberEntries* ByKind(TypeKind kind, Choose choose) {
    switch (kind) {
    case TypeKind::Bool:
        return choose(static_cast<bool*>(nullptr));
    case TypeKind::UInt8:
        return choose(static_cast<uint8_t*>(nullptr));
    case TypeKind::Int32:
        return choose(static_cast<int32_t*>(nullptr));
    case TypeKind::UInt32:
        return choose(static_cast<uint32_t*>(nullptr));
    case TypeKind::Int64:
        return choose(static_cast<int64_t*>(nullptr));
    case TypeKind::UInt64:
        return choose(static_cast<uint64_t*>(nullptr));
    case TypeKind::Float:
        return choose(static_cast<float*>(nullptr));
    case TypeKind::Double:
        return choose(static_cast<double*>(nullptr));
    default:
        return nullptr;
    }
}

} // namespace

const NumberEntries* NumberEntriesOf(const TypeInfo& dict) {
    if (dict.dict->valueOffset == 0)
        return nullptr;
    return ByKind(KindOf(*dict.key), [&]<class K>(K*) {
        return ByKind(KindOf(*dict.element), []<class V>(V*) -> const NumberEntries* { return &Form<K, V>; });
    });
}

} // namespace game::codec
