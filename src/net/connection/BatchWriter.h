#pragma once

#include "base/List.h"
#include "net/messages/IMessage.h"

#include <span>

namespace game {

class IChannel;

struct WriteFailure {
    std::string context;
    Error error;
};

/// How many messages each slice of a batch gets: 100, or more where that would give over `mostSlices` slices.
size_t SliceSize(size_t count, int mostSlices);

/// Queues the messages on the channel as frames, in order, while it is connected. A large batch is encoded in parallel
/// slices, so that re-sending after a reconnect does not stall the frame. A message that fails is left out.
List<WriteFailure> WriteBatch(IChannel& channel, std::span<const MessageRef<>> msgs, int mostSlices);

/// Runs `body` for 0 to `count` - 1 on up to one thread per processor, this one among them, and waits for all. `body`
/// must not throw.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

} // namespace game
