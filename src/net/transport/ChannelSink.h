#pragma once

#include "net/messages/MessageExt.h"
#include "net/transport/IChannel.h"

#include <optional>

namespace game {

/// Cuts a byte stream into frames and loads their messages. A frame that arrived whole is decoded where it lies; only
/// one that is split across receives is collected, and never more of it than has arrived. One thread at a time.
class ChannelSink final : public IChannelSink {
public:
    static constexpr uint32_t MaxBodyLength = 64 << 20;

    explicit ChannelSink(Ref<RemoteRegistry> registry) : registry(std::move(registry)) {}

    void OnRecive(ByteView received, const EventChannelReciveMessage& onReciveMessage) override;
    void Clear() override;

private:
    void ReadHeader(ByteView bytes);
    void LoadMessage(ByteView body, std::string_view source, const EventChannelReciveMessage& onReciveMessage);

    const Ref<RemoteRegistry> registry;
    /// Set while its body is awaited.
    std::optional<MessageHeder> asyncHeder;
    /// The beginning of the header, or of the body, that is awaited.
    Bytes collected;
};

} // namespace game
