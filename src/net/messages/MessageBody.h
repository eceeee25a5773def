#pragma once

// The pieces that the bodies of the four message kinds share.

#include "net/registry/MethodCallInfo.h"
#include "net/streams/Binary.h"
#include "records/codec/RecordReader.h"
#include "records/codec/RecordWriter.h"

namespace game {

/// Varints without field headers, which open the Protocol Buffers form of a message.
void WriteBare(RecordWriter& writer, std::initializer_list<int64_t> values);
/// Announces that the next value is such a varint.
RecordReader& Bare(RecordReader& reader);

/// This thread's writer for the fields at the end of a binary body, emptied.
RecordWriter& SectionWriter();

void SaveMethodKey(BinaryWriter& writer, const MethodCallInfo& method);
MethodKey LoadMethodKey(BinaryReader& reader);
MethodKey ReadMethodKey(RecordReader& reader);
/// Throws for an unknown type or method id, with `context` before the text.
Ref<MethodCallInfo> RequireMethodOf(MethodKey key, const RemoteRegistry& registry, std::string_view context = {});

} // namespace game
