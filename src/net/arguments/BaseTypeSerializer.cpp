/*
 * Writes and reads call arguments and results as numbered fields. The constructor settles on a
 * form for the type, and that form later selects the branch in both WriteAt and ReadField, so the
 * two must change together. Most forms leave the value itself to the model's codec, while a nested
 * call goes through MessageSerializer with the registry of the reader. ArrayTypesSerializer runs
 * one such serializer per parameter and finds it again by field number when reading.
 */
#include "net/arguments/BaseTypeSerializer.h"

#include "framework/log/MyLog.h"
#include "net/messages/MessageCall.h"
#include "net/messages/MessageSerializer.h"
#include "records/codec/PublicSerializer.h"

namespace game {

namespace {

// These are bits: a list with elements carries both, which makes 3, and an empty one only the
// first.
constexpr uint8_t Present = 1;
constexpr uint8_t HasElements = 2;
constexpr int InnerField = 1;

void RequireHeader(RecordReader& reader) {
    // ReadHeader gives 0 when no field is left, which is never a valid field number.
    if (reader.ReadHeader() == 0)
        Throw(RecordFailure::EndOfData, "a value is missing");
}

/// Turns a null collection into an empty one.
void EnsureCollection(const TypeInfo& type, void* value) {
    // A collection may be nullable in two ways: an optional makes its own content, while a null
    // reference gets a newly created object of its class.
    if (type.optional)
        type.optional->ensure(value);
    else if (type.reference && !type.reference->get(value))
        type.reference->set(value, type.classInfo().Create().get());
}

// Rejects enum numbers without a named constant, both before writing and after reading. It looks
// inside optionals and at the elements of lists.
void RequireNamed(const TypeInfo& type, const void* value) {
    if (type.enumInfo && !type.enumInfo().IsDefined(type.ReadInteger(value)))
        Throw(ErrorKind::Argument, Format("{0} has no constant {1}", type.name(), type.ReadInteger(value)));
    if (type.optional && type.optional->get(value))
        RequireNamed(*type.element, type.optional->get(value));
    if (type.list && type.element->enumInfo)
        for (int i = 0; i < type.list->count(value); ++i)
            RequireNamed(*type.element, type.ElementAt(value, i));
}

} // namespace

// The form starts as NestedCall, and only a type that isn't a nested call goes on to get a codec
// and another form. A null codec thus goes with the NestedCall and Callback forms, whose branches
// don't use it.
BaseTypeSerializer::BaseTypeSerializer(const PublicSerializer& model, const TypeInfo& type, int fieldNumber)
    : BaseTypeSerializer(type, fieldNumber, Form::NestedCall) {
    // A nested call is read here and not by the model, since its method must be looked up in the reader's registry.
    if (IsNestedCallType(type))
        return;
    try {
        codec = &model.CodecOf(type);
    } catch (const std::exception& error) {
        MyLog::LogError("TryGetCoreSerializer type:{0},error:{1}", type.name(), error);
        Throw(ErrorKind::InvalidOperation, "No serializer defined for type: " + FullTypeName(*type.type));
    }
    // Repeated is tested before reference, so a collection held by reference gets the list form
    // with its empty flag.
    form = codec->isRepeated() ? Form::List : codec->isReference() ? Form::Reference : Form::Plain;
}

BaseTypeSerializer BaseTypeSerializer::ForCallback(int fieldNumber) {
    return {TypeOf<int>(), fieldNumber, Form::Callback};
}

Value BaseTypeSerializer::DefaultValue() const {
    return form == Form::Callback ? Value(NoCallback) : Value::Default(*valueType);
}

std::string BaseTypeSerializer::ToString() const {
    return Format("field {0} ({1})", fieldNumber, valueType->name());
}

void BaseTypeSerializer::Write(const Value& box, RecordWriter& writer) const {
    // WriteAt casts the bare address by the type fixed at construction, so a box of another type
    // has to be stopped here.
    if (box.type() != valueType)
        Throw(ErrorKind::BadCast, "the value is no " + valueType->name());
    WriteAt(box.data(), writer);
}

void BaseTypeSerializer::WriteAt(const void* value, RecordWriter& writer) const {
    // An undefined enum constant throws here, before any byte of this field is written.
    RequireNamed(*valueType, value);
    if (form == Form::Plain)
        return codec->WriteField(writer, fieldNumber, value);
    if (form == Form::Callback) {
        // The fixed width keeps the id at four bytes even for NoCallback; as a varint, a negative
        // int32 would take ten.
        writer.Header(fieldNumber, WireType::Fixed32);
        return writer.WriteInt32(*static_cast<const int*>(value));
    }

    if (IsNullArgument(*valueType, value))
        return WriteFlags(0, writer);
    if (form == Form::List) {
        // For field 2 holding three elements, this writes the flags 3 under number 2, and the
        // codec then writes the elements under number 2 as well.
        WriteFlags(codec->IsEmpty(value) ? Present : Present | HasElements, writer);
        return codec->WriteField(writer, fieldNumber, value);
    }
    WriteFlags(Present, writer);
    if (form == Form::Reference)
        return codec->WriteField(writer, InnerField, value);

    const MessageCall& call = **static_cast<const Ref<MessageCall>*>(value);
    writer.Header(InnerField, WireType::LengthDelimited);
    // Open and Close bracket the nested call as a length-delimited section, so both have to
    // surround everything s_Write puts out.
    const RecordWriter::Token token = writer.Open(&call);
    MessageSerializer::s_Write(call, writer);
    writer.Close(token);
}

void BaseTypeSerializer::WriteFlags(uint8_t flags, RecordWriter& writer) const {
    // The flags are at most 3, and a number below 128 is a complete varint in a single byte.
    writer.Header(fieldNumber, WireType::Varint);
    writer.WriteByte(flags);
}

Value BaseTypeSerializer::Read(RecordReader& reader, const RemoteRegistry& registry) const {
    RequireHeader(reader);
    const Value box = Value::Default(*valueType);
    ReadField(box.data(), reader, registry);
    return box;
}

void BaseTypeSerializer::ReadField(void* value, RecordReader& reader, const RemoteRegistry& registry) const {
    if (form == Form::Callback) {
        *static_cast<int*>(value) = reader.ReadInt32();
        return;
    }
    // A plain value follows its header directly. The other forms have a flags byte first, and only
    // a present value with content has a second header, which is consumed here.
    if (form != Form::Plain) {
        const uint8_t flags = reader.ReadByte();
        if (!(flags & Present))
            return;
        // An empty list has no element fields after its flags, so reading another header would
        // take the one of the next argument.
        if (form == Form::List && !(flags & HasElements))
            return EnsureCollection(*valueType, value);
        RequireHeader(reader);
    }

    if (form == Form::NestedCall) {
        // The token limits reading to the nested call's section, and Close must follow before the
        // outer fields are read on.
        const RecordReader::Token token = reader.Open();
        *static_cast<Ref<MessageCall>*>(value) =
            Cast<MessageCall>(MessageSerializer::s_Read(nullptr, reader, registry));
        return reader.Close(token);
    }
    codec->ReadField(reader, value);
    RequireNamed(*valueType, value);
}

void ArrayTypesSerializer::Write(const Arguments& arguments, RecordWriter& writer) const {
    // Fewer arguments than parameters throw before anything is written: two for three parameters
    // report index 2 with size 2. Arguments beyond the parameters are not written.
    if (arguments.size() < tails.size())
        ThrowIndex(static_cast<long long>(tails.size()) - 1, static_cast<long long>(arguments.size()));
    for (size_t i = 0; i < tails.size(); ++i) {
        try {
            tails[i].Write(arguments.values()[i], writer);
        } catch (const std::exception& error) {
            MyLog::LogError("ArrayTypesSerializer.write {0} , error:{1} ", tails[i], error.what());
            throw;
        }
    }
}

Arguments ArrayTypesSerializer::Read(RecordReader& reader, const RemoteRegistry& registry) const {
    // The list starts with a default for each parameter, in parameter order, and fields then fill
    // their own slot. A null or missing argument therefore keeps its default.
    std::vector<Value> values;
    values.reserve(tails.size());
    for (const BaseTypeSerializer& tail : tails)
        values.push_back(tail.DefaultValue());

    // Fields are placed by number and not by arrival, so their order doesn't matter: number 1
    // fills slot 0. With three parameters, a field 5 is skipped and reading goes on. The end of
    // the section gives 0 and stops the loop.
    while (const size_t number = reader.ReadHeader()) {
        if (number > tails.size()) {
            reader.Skip();
            continue;
        }
        try {
            tails[number - 1].ReadField(values[number - 1].data(), reader, registry);
        } catch (const std::exception& error) {
            // The log names the field that failed, and the same exception then goes on to the
            // caller, so no partly read list is returned.
            MyLog::Log("ArrayTypesSerializer.read {0} error:{1}", tails[number - 1], error.what());
            throw;
        }
    }
    return Arguments(std::move(values));
}

} // namespace game
