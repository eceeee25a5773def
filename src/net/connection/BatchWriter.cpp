/*
 * Encodes a batch of messages in parallel and sends the results in their original order.
 * `WriteBatch` cuts the batch into slices, each with its own pooled stream and failure list, so
 * the workers share no output and need no lock. Once `ParallelFor` has returned, the calling
 * thread alone sends the streams and gathers the failures.
 */
#include "net/connection/BatchWriter.h"

#include "base/ThreadName.h"
#include "framework/time/Clock.h"
#include "net/connection/ChunkedStreamPoolMgr.h"
#include "net/messages/MessageExt.h"
#include "net/transport/IChannel.h"

#include <thread>

namespace game {

namespace {

constexpr size_t ProposeStep = 100;

struct Slice {
    ChunkedStreamPoolMgr::WriterStream stream;
    List<WriteFailure> failures;
};

size_t DivideRoundingUp(size_t dividend, size_t divisor) {
    return (dividend + divisor - 1) / divisor;
}

void WriteSlice(Slice& slice, const IChannel& channel, std::span<const MessageRef<>> msgs) {
    for (const MessageRef<>& msg : msgs) {
        // Once the link is lost, the rest of the slice is skipped without being recorded as
        // failures.
        if (!channel.IsConnected())
            return;
        // Nothing may escape to the worker thread, where an uncaught exception would end the
        // process.
        try {
            MessageExt::Write(*slice.stream, *msg);
        } catch (const Error& error) {
            slice.failures.Add({msg->contexInfo(), error});
        } catch (const std::exception& error) {
            slice.failures.Add({msg->contexInfo(), Error(error.what())});
        }
    }
}

} // namespace

size_t SliceSize(size_t count, int mostSlices) {
    // `mostSlices` must be above 0. With 4, 1000 messages give slices of 250, while 150 messages
    // keep the step of 100 and fill two slices.
    return std::max(ProposeStep, DivideRoundingUp(count, mostSlices));
}

List<WriteFailure> WriteBatch(IChannel& channel, std::span<const MessageRef<>> msgs, int mostSlices) {
    const Ref<ChunkedStreamPoolMgr> pools = ChunkedStreamPoolMgr::singleton();
    auto& streams = pools->GetOrCreatePool(channel.bufferPool());
    const size_t step = SliceSize(msgs.size(), mostSlices);

    std::vector<Slice> slices(DivideRoundingUp(msgs.size(), step));
    for (Slice& slice : slices)
        slice.stream = streams.Pop();
    ParallelFor(slices.size(), [&](size_t i) {
        // The last slice may be shorter: 250 messages in steps of 100 end with one of 50.
        WriteSlice(slices[i], channel, msgs.subspan(i * step, std::min(step, msgs.size() - i * step)));
    });

    List<WriteFailure> failures;
    for (Slice& slice : slices) {
        MessageExt::Send(channel, *slice.stream);
        slice.stream->Clear();
        streams.Push(std::move(slice.stream));
        failures.AddRange(slice.failures);
    }
    return failures;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    if (count == 1)
        return body(0);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands out each index once, so a thread that finishes early simply
        // takes the next.
        for (size_t index; (index = next++) < count;)
            body(index);
    };
    std::vector<std::jthread> others;
    // The calling thread counts as one: 4 slices on 8 processors start 3 others.
    while (others.size() + 1 < std::min<size_t>(count, Clock::Current().processorCount()))
        others.emplace_back([&] {
            NameThisThread("writer");
            work();
        });
    // Leaving the function joins the threads, as `others` is destroyed before the `work` and
    // `next` they use.
    work();
}

} // namespace game
