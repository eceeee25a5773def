#pragma once

// The binary table file: one TableProtoInfoData record after another, each behind its length in three bytes, lowest
// first. It has no signature, count or padding.

#include "base/Bytes.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game {

class TableProtoData;
struct TableProtoInfoData;

namespace ProtoDataFile {

/// Binary, despite its extension.
constexpr const char* Name = "ProtoData.txt";

constexpr size_t PROTO_HEAD_LENGTH = 3;
constexpr size_t PROTO_HEAD_MAX_VALUE = size_t{1} << 8 * PROTO_HEAD_LENGTH;

/// One record per table. A table that cannot be encoded is logged and left out.
List<Bytes> SerializeData(const TableProtoData& data);
/// The file. Logs and gives nothing when there are no records, or one is too long.
Bytes CombineArr(const List<Bytes>& records);

/// Logs and gives no records at all when stray bytes follow the last. Throws when that one is cut short.
List<ByteView> SplitRecords(ByteView file);
/// Throws when the record is malformed; logs and gives null when it names no table.
Ref<TableProtoInfoData> DecodeRecord(ByteView record);

} // namespace ProtoDataFile
} // namespace game
