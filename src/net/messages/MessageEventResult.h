#pragma once

#include "net/arguments/Arguments.h"
#include "net/messages/IMessage.h"

namespace game {

/// One callback parameter of a remote method.
struct CallbackSlot {
    Ref<MethodCallInfo> method;
    /// Among the method's callback parameters.
    uint8_t index = 0;
};

/// Tells the other end that a callback which it passed as an argument has been called, and with what.
class MessageEventResult final : public IMessage {
public:
    void Init(int eventId, const CallbackSlot& action, Arguments arguments);

    int event_id() const { return eventId; }
    const Arguments& args() const { return mParams; }
    bool IsFor(const CallbackSlot& action) const { return mMethod == action.method && actionIndex == action.index; }

    MessageType GetMsgType() const override { return MessageType::ReturnEvent; }
    bool iaValidata() const override { return !mMethod.IsNull(); }
    std::string contexInfo() const override;
    void Load(BinaryReader& reader, const RemoteRegistry& registry) override;
    void Save(BinaryWriter& writer) const override;
    void Read(RecordReader& reader, const RemoteRegistry& registry) override;
    void Write(RecordWriter& writer) const override;

private:
    void Destroy() override;
    void ReadArguments(uint8_t index, RecordReader& reader, const RemoteRegistry& registry);
    uint8_t RequireAction() const;

    int eventId = 0;
    std::optional<uint8_t> actionIndex;
    Arguments mParams;
};

} // namespace game
