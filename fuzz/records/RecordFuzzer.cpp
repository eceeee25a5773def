// The first two bytes choose a type key and the rest is read as that type. Whatever the bytes are, the read succeeds or
// fails with a RecordError; and what was read can be written, in a form that can be read again.

#include "records/Records.h"
#include "records/codec/Serializer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game::RegisterRecords(game::Serializer::Defualt());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    if (size < 2)
        return 0;
    const PublicSerializer& model = Serializer::Defualt();
    const int key = (data[0] | data[1] << 8) % model.KeyCount();
    const TypeInfo* type = model.TypeOfKey(key);
    if (!type)
        return 0;

    const Codec& codec = model.CodecOf(*type);
    const Value value = Value::Default(*type);
    try {
        RecordReader reader({data + 2, size - 2});
        codec.ReadRecord(reader, value.data());
    } catch (const RecordError&) {
        return 0;
    }

    RecordWriter writer;
    codec.WriteRecord(writer, value.data());
    try {
        RecordReader reader(writer.bytes());
        codec.ReadRecord(reader, Value::Default(*type).data());
    } catch (const RecordError& error) {
        // Members that constructors make can add a level to what arrived just within the limit.
        if (error.failure() != RecordFailure::TooDeep)
            throw;
    }
    return 0;
}
