#pragma once

// Arguments and results are Protocol Buffers fields, but not those of a record: every one is written, even when it is
// zero, and null is told from empty by a byte of its own.
//
//     a value       its field
//     a reference   its field holding 0 or 1; after a 1, the value as field 1
//     a list        its field holding 0 (null), 1 (empty) or 3; after a 3, the elements under the same field number
//     a callback    its field holding the event id in four bytes
//
// Serializers never change once they are built, and any number of threads may use one at a time.

#include "net/arguments/Arguments.h"

namespace game {

class Codec;
class PublicSerializer;
class RecordReader;
class RecordWriter;
class RemoteRegistry;

/// The event id of a callback that is not set.
constexpr int NoCallback = -1;

/// One argument or result.
class BaseTypeSerializer {
public:
    /// Throws for a type that the model cannot write.
    BaseTypeSerializer(const PublicSerializer& model, const TypeInfo& type, int fieldNumber = 1);
    /// For the event id that travels in place of a callback.
    static BaseTypeSerializer ForCallback(int fieldNumber);

    /// What stands in for an argument whose field is missing.
    Value DefaultValue() const;
    std::string ToString() const;

    /// Throws unless `box` holds a value of this type.
    void Write(const Value& box, RecordWriter& writer) const;
    void WriteAt(const void* value, RecordWriter& writer) const;

    /// Takes the next field, whatever its number. Its absence is an error.
    Value Read(RecordReader& reader, const RemoteRegistry& registry) const;
    /// After the header. A null leaves `value` as it is, and elements are appended.
    void ReadField(void* value, RecordReader& reader, const RemoteRegistry& registry) const;

private:
    enum class Form { Plain, Reference, List, NestedCall, Callback };

    BaseTypeSerializer(const TypeInfo& type, int fieldNumber, Form form)
        : valueType(&type), fieldNumber(fieldNumber), form(form) {}

    void WriteFlags(uint8_t flags, RecordWriter& writer) const;

    const TypeInfo* valueType;
    const Codec* codec = nullptr;
    int fieldNumber;
    Form form;
};

/// A list of parameters: the first is field 1, the second field 2 and so on.
class ArrayTypesSerializer {
public:
    explicit ArrayTypesSerializer(std::vector<BaseTypeSerializer> tails = {}) : tails(std::move(tails)) {}

    void Write(const Arguments& arguments, RecordWriter& writer) const;
    /// Reads to the end of the section. Unknown fields are skipped, and a missing one gives its type's default.
    Arguments Read(RecordReader& reader, const RemoteRegistry& registry) const;

private:
    std::vector<BaseTypeSerializer> tails;
};

} // namespace game
