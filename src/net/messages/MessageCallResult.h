#pragma once

#include "base/Value.h"
#include "net/messages/IMessage.h"

namespace game {

/// The answer to a call. Without a value it answers a call that gave nothing, gave null or failed: no error text or
/// code ever crosses the connection.
class MessageCallResult final : public IMessage {
public:
    /// `value` is null or a box of the method's result type.
    void Init(uint32_t answeredId, Ref<MethodCallInfo> method, Value value);

    uint32_t resultMsgID() const { return mResultMsgID; }
    const Value& result() const { return mResult; }
    bool hasValue() const { return !mResult.IsNull(); }

    MessageType GetMsgType() const override { return MessageType::Return; }
    bool iaValidata() const override { return mResultMsgID != 0; }
    std::string contexInfo() const override;
    void Load(BinaryReader& reader, const RemoteRegistry& registry) override;
    void Save(BinaryWriter& writer) const override;
    void Read(RecordReader& reader, const RemoteRegistry& registry) override;
    void Write(RecordWriter& writer) const override;

private:
    void Destroy() override;
    void ReadValue(RecordReader& reader, const RemoteRegistry& registry);
    void WriteValue(RecordWriter& writer) const;

    uint32_t mResultMsgID = 0;
    Value mResult;
};

} // namespace game
