// Whatever the bytes, the frame decoder gives messages or an Error, and the same ones however the bytes are split.

#include "base/Log.h"
#include "net/registry/RemoteRegistry.h"
#include "net/transport/ChannelSink.h"
#include "tests/net/sample/Sample.h"

#include <cstdlib>

namespace game {
namespace {

const Ref<RemoteRegistry>& Registry() {
    [[clang::no_destroy]] static const Ref<RemoteRegistry> registry = [] {
        const auto loaded = New<RemoteRegistry>();
        LoadSampleRegistry(*loaded);
        return loaded;
    }();
    return registry;
}

// Gathers the messages and the text of an Error in one string, so that comparing two outcomes also
// compares what was decoded before the failure. A step of 0 is harmless only for empty input,
// where the loop body does not run.
std::string Decode(ByteView bytes, size_t step) {
    ChannelSink decoder(Registry());
    std::string outcome;
    try {
        for (size_t at = 0; at < bytes.size(); at += step)
            decoder.OnRecive(bytes.subspan(at, std::min(step, bytes.size() - at)),
                             [&](const Ref<IMessage>& message) { outcome += message->contexInfo(); });
    } catch (const Error& error) {
        outcome += error.message();
    }
    return outcome;
}

} // namespace
} // namespace game

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::console::Listener quiet([](game::Severity, std::string_view) {});
    // The second step is from 1 to 7: ten bytes give 1 + 10 % 7 = 4, so they arrive as pieces of
    // 4, 4 and 2.
    if (game::Decode({data, size}, size) != game::Decode({data, size}, 1 + size % 7))
        std::abort();
    return 0;
}
