/*
 * Carries a list of result ids in two forms, each a count followed by the ids. Save and Load use
 * the plain binary form, Write and Read the record form, and each pair must keep the same order
 * and number widths.
 */
#include "net/messages/MessageSerialNumber.h"

#include "framework/text/StringUtil.h"
#include "net/messages/MessageBody.h"

namespace game {

void MessageSerialNumber::Destroy() {
    IMessage::Destroy();
    // An object used again after Destroy must not acknowledge the old ids.
    ReslutIds.clear();
}

std::string MessageSerialNumber::contexInfo() const {
    return "MessageSerialNumber: number:" + StringUtil::GetCollectString(ReslutIds);
}

// Neither reader reserves by the count, which is the peer's word only.

void MessageSerialNumber::Load(BinaryReader& reader, const RemoteRegistry&) {
    // A count of zero or less yields no ids; ids are appended to those already held.
    for (int left = reader.Read7BitEncodedInt(); left > 0; --left)
        Add(reader.Read<uint32_t>());
}

void MessageSerialNumber::Read(RecordReader& reader, const RemoteRegistry&) {
    for (int left = Bare(reader).ReadInt32(); left > 0; --left)
        Add(Bare(reader).ReadUInt32());
}

void MessageSerialNumber::Save(BinaryWriter& writer) const {
    writer.Write7BitEncodedInt(static_cast<int>(ReslutIds.size()));
    for (const uint32_t acknowledged : ReslutIds)
        writer.Write(acknowledged);
}

void MessageSerialNumber::Write(RecordWriter& writer) const {
    WriteBare(writer, {std::ssize(ReslutIds)});
    for (const uint32_t acknowledged : ReslutIds)
        WriteBare(writer, {acknowledged});
}

} // namespace game
