/*
 * Converts between tables of rows and the bytes of the binary table file. Writing goes through
 * SerializeData() and then CombineArr(); reading goes through SplitRecords() and then
 * DecodeRecord() for each piece. Both directions must agree on the three-byte length in front of a
 * record.
 */
#include "tables/binary/ProtoDataFile.h"

#include "framework/log/MyLog.h"
#include "records/codec/Serializer.h"
#include "tables/binary/TableProtoData.h"

namespace game::ProtoDataFile {

List<Bytes> SerializeData(const TableProtoData& data) {
    List<Bytes> records;
    for (const auto& [name, rows] : data.allData) {
        const auto table = New<TableProtoInfoData>();
        table->name = name;
        table->list = rows;
        // Caught per table, so one that fails does not stop those after it.
        try {
            if (Bytes record = Serializer::ToBuff(table); !record.empty())
                records.Add(std::move(record));
            else
                MyLog::LogWarning("TableLoader ConvertTable fileName={0} byteArr.Length == 0", name);
        } catch (const std::exception& error) {
            MyLog::LogError("ConvertTable 转换失败，e={0}", error);
        }
    }
    return records;
}

Bytes CombineArr(const List<Bytes>& records) {
    if (records.IsEmpty())
        MyLog::LogWarning("TableLoader ConvertTable CombineArr byteArr.Length == 0");

    Bytes file;
    for (const Bytes& record : records) {
        // Three bytes hold at most 16,777,215. One longer record gives up the whole file, not just
        // that record.
        if (record.size() >= PROTO_HEAD_MAX_VALUE) {
            MyLog::LogError("BaseTableMgr IntToBytes value({0})>=maxvalue({1})", record.size(), PROTO_HEAD_MAX_VALUE);
            MyLog::LogError("TableLoader ConvertTable CombineArr lengthArr== null");
            return {};
        }
        // The cast keeps the low eight bits of each shift: a length of 70,000 (0x011170) is
        // written as 70 11 01.
        for (size_t i = 0; i < PROTO_HEAD_LENGTH; ++i)
            file.push_back(static_cast<uint8_t>(record.size() >> 8 * i));
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

// The results are views into `file`, not copies, so its bytes must outlive them. An empty file
// gives an empty list without a log entry.
List<ByteView> SplitRecords(ByteView file) {
    List<ByteView> records;
    for (size_t position = 0; position < file.size();) {
        const size_t start = position + PROTO_HEAD_LENGTH;
        // In a file of 10 bytes whose first record has length 5, the next head would end at 11, so
        // even the good record is dropped.
        if (start > file.size()) {
            MyLog::LogError("BaseTableMgr LoadProtoData buffer.Length({0})< headTempEndPos({1})", file.size(), start);
            return {};
        }
        size_t length = 0;
        for (size_t i = 0; i < PROTO_HEAD_LENGTH; ++i)
            length |= size_t{file[position + i]} << 8 * i;
        // The check above ensures start <= file.size(), so this subtraction cannot wrap around.
        if (length > file.size() - start)
            Throw(ErrorKind::EndOfData, "a record runs past the end of the file");
        records.Add(file.subspan(start, length));
        position = start + length;
    }
    return records;
}

Ref<TableProtoInfoData> DecodeRecord(ByteView record) {
    Ref<TableProtoInfoData> table = Serializer::FromBuff<TableProtoInfoData>(record);
    // Only a null name is refused; an empty one passes.
    if (table && !table->name.IsNull())
        return table;
    MyLog::LogError("BaseTableMgr LoadProtoData protoItemData==null");
    return nullptr;
}

} // namespace game::ProtoDataFile
