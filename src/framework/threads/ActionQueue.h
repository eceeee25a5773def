#pragma once

#include "base/Callback.h"

#include <deque>
#include <mutex>

namespace game {

/// Actions in the order in which any threads added them, for one thread to take.
class ActionQueue {
public:
    /// An empty action is ignored.
    void Add(Action<> action);
    /// Empty when the queue is.
    Action<> Take();
    /// Drops what is queued, and from now on whatever is added.
    void Close();

private:
    std::mutex mutex;
    std::deque<Action<>> actions;
    bool closed = false;
};

} // namespace game
