/*
 * Declares the message that gathers ids through Add and sends them as one list.
 */
#pragma once

#include "net/messages/IMessage.h"

namespace game {

/// Acknowledges received results, each id on its own.
class MessageSerialNumber final : public IMessage {
public:
    // Keeps the order of the calls and does not filter duplicates.
    void Add(uint32_t messageId) { ReslutIds.push_back(messageId); }
    bool isEmpty() const { return ReslutIds.empty(); }

    MessageType GetMsgType() const override { return MessageType::SerialNumber; }
    // Holds for the empty list too, so callers that want to skip it must ask isEmpty.
    bool iaValidata() const override { return true; }
    std::string contexInfo() const override;
    void Load(BinaryReader& reader, const RemoteRegistry& registry) override;
    void Save(BinaryWriter& writer) const override;
    void Read(RecordReader& reader, const RemoteRegistry& registry) override;
    void Write(RecordWriter& writer) const override;

    std::vector<uint32_t> ReslutIds;

private:
    void Destroy() override;
};

} // namespace game
