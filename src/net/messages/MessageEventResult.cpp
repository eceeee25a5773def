/*
 * Reports a callback's invocation by method, callback index, event id and arguments. The index
 * chooses among the method's actions, each with its own argument serializer, so it has to be known
 * and in range before arguments are read or written. ReadArguments checks this for Load and Read,
 * RequireAction for Save and Write.
 */
#include "net/messages/MessageEventResult.h"

#include "framework/log/MyLog.h"
#include "framework/log/StackText.h"
#include "net/messages/MessageBody.h"

namespace game {

void MessageEventResult::Init(int event, const CallbackSlot& action, Arguments values) {
    // Returning early leaves a new message without a method, so iaValidata is false and it may not
    // be queued.
    if (!action.method)
        return MyLog::LogError("MessageEventResult Init error:" + StackText());
    SetMethodCall(action.method);
    actionIndex = action.index;
    eventId = event;
    mParams = std::move(values);
}

void MessageEventResult::Destroy() {
    IMessage::Destroy();
    eventId = -1;
    actionIndex.reset();
    mParams = {};
}

std::string MessageEventResult::contexInfo() const {
    if (!mMethod)
        return "EventResult Null";
    return Format("EventResult{0}.{1}.{2}({3})", isValidateID() ? Format(" id:{0}", id()) : "", mMethod,
                  actionIndex ? ToText(*actionIndex) : "null", mParams);
}

void MessageEventResult::Load(BinaryReader& reader, const RemoteRegistry& registry) try {
    SetID(reader.Read<uint32_t>());
    mMethod = RequireMethodOf(LoadMethodKey(reader), registry);
    eventId = reader.Read7BitEncodedInt();
    const auto index = reader.Read<uint8_t>();
    RecordReader section(reader.ReadToEnd());
    ReadArguments(index, section, registry);
} catch (const std::exception& error) {
    // Fields read before the failure are still set, so the log line shows how far loading got.
    MyLog::LogError("MessageEventResult.Load msg error {0},error!{1}", contexInfo(), error);
    throw;
}

void MessageEventResult::Read(RecordReader& reader, const RemoteRegistry& registry) {
    SetID(Bare(reader).ReadUInt32());
    mMethod = RequireMethodOf(ReadMethodKey(reader), registry);
    eventId = Bare(reader).ReadInt32();
    // The index is read while the call's arguments are evaluated, so the reader already stands at
    // the callback's arguments when ReadArguments starts.
    ReadArguments(Bare(reader).ReadByte(), reader, registry);
}

void MessageEventResult::ReadArguments(uint8_t index, RecordReader& reader, const RemoteRegistry& registry) {
    // With two actions, index 0 and 1 pass and 2 throws; actionIndex is set only after that.
    if (index >= mMethod->actions.size())
        Throw(ErrorKind::Index, Format("LoadImp not find action in mMethod {0} , index:{1},action length:{2}", mMethod,
                                       index, mMethod->actions.size()));
    actionIndex = index;
    mParams = mMethod->actions[index].inParamsSerializer.Read(reader, registry);
}

uint8_t MessageEventResult::RequireAction() const {
    // Without a method, RequireMethod throws its own error, so callers may use mMethod once this
    // returns.
    if (!actionIndex || *actionIndex >= RequireMethod().actions.size())
        Throw(ErrorKind::InvalidOperation, "SaveImp not find action in mMethod " + RequireMethod().ToString());
    return *actionIndex;
}

void MessageEventResult::Save(BinaryWriter& writer) const try {
    // Checked before the first write, so a message without a valid action puts nothing into the
    // writer.
    const uint8_t index = RequireAction();
    writer.Write(id());
    SaveMethodKey(writer, *mMethod);
    writer.Write7BitEncodedInt(eventId);
    writer.Write(index);
    RecordWriter& section = SectionWriter();
    mMethod->actions[index].inParamsSerializer.Write(mParams, section);
    writer.Write(section.bytes());
} catch (const std::exception& error) {
    MyLog::LogError("Save msg error {0},error!{1}", contexInfo(), error);
    throw;
}

void MessageEventResult::Write(RecordWriter& writer) const {
    const uint8_t index = RequireAction();
    WriteBare(writer, {id(), mMethod->id().mTypeKey, mMethod->id().mMethodKey, eventId, index});
    mMethod->actions[index].inParamsSerializer.Write(mParams, writer);
}

} // namespace game
