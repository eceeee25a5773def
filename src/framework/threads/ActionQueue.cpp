#include "framework/threads/ActionQueue.h"

namespace game {

void ActionQueue::Add(Action<> action) {
    const std::lock_guard lock(mutex);
    if (action && !closed)
        actions.push_back(std::move(action));
}

Action<> ActionQueue::Take() {
    const std::lock_guard lock(mutex);
    if (actions.empty())
        return {};
    Action<> action = std::move(actions.front());
    actions.pop_front();
    return action;
}

void ActionQueue::Close() {
    // Dropped after the lock: what an action holds may post another as it dies.
    std::deque<Action<>> dropped;
    const std::lock_guard lock(mutex);
    closed = true;
    dropped.swap(actions);
}

} // namespace game
