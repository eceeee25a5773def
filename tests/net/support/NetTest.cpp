/*
 * Gives network tests a running networked application, a pair of helpers between messages and
 * hexadecimal frames, and a receiver bound to the sample pushes. The registry must be loaded
 * before messages of the sample types are read or written.
 */
#include "tests/net/support/NetTest.h"

#include "net/NetworkLayer.h"
#include "net/streams/ChunkedMemoryStream.h"
#include "net/transport/ChannelSink.h"

namespace game {

NetTest::NetTest() : FrameworkTest([] { return New<DozivApp>(New<NetworkLayer>()); }) {
    LoadSampleRegistry(*RemotingTypeCatchMgr::singleton());
}

std::string NetTest::FrameOf(const Ref<IMessage>& msg) {
    // Only a call has this step before it is written; other messages go out as they are.
    if (const Ref<MessageCall> call = As<MessageCall>(msg))
        call->transe_to_serialize(nullptr);
    // So small that even the header spans chunks.
    ChunkedMemoryStream stream(BufferPool::OfLength<3>());
    MessageExt::Write(stream, *msg);
    return ToHex(stream.ToBytes(), " ");
}

std::vector<MessageRef<>> NetTest::Decode(std::string_view hex, size_t step) {
    // One decoder takes all pieces, so a frame cut between two of them can still be completed.
    ChannelSink decoder(RemotingTypeCatchMgr::singleton());
    std::vector<MessageRef<>> messages;
    const Bytes bytes = FromHex(hex);
    // Five bytes at step 2 arrive as 2, 2 and 1. A step of 0 would never end.
    for (ByteView rest = bytes; !rest.empty(); rest = rest.subspan(std::min(step, rest.size())))
        decoder.OnRecive(rest.first(std::min(step, rest.size())), [&](const auto& msg) { messages.emplace_back(msg); });
    return messages;
}

void SampleReciver::BindPushes(PushTable& pushes) {
    pushes.On<&SampleReciver::Echo>(ISample::Echo);
    pushes.On<&SampleReciver::Ping>(ISample::Ping);
    pushes.On<&SampleReciver::Find>(ISample::Find);
    pushes.On<&SampleReciver::Watch>(ISample::Watch);
}

int SampleReciver::Echo(int value) {
    if (value < 0)
        Throw(ErrorKind::Argument, "negative");
    return echoed.Add(value);
}

} // namespace game
