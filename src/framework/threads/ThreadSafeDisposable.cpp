/*
 * Runs the clean-up at most once: inside Dispose, or in an action queued when the last reference
 * goes.
 */
#include "framework/threads/ThreadSafeDisposable.h"

#include "framework/threads/MainThreadLogic.h"

#include <memory>

namespace game {

ThreadSafeDisposable::ThreadSafeDisposable() : threadLogic(MainThreadLogic::singleton()) {}

void ThreadSafeDisposable::Dispose() {
    // Keeps the object alive if OnDispose drops the last other reference.
    const Ref<Object> self(this);
    if (!std::exchange(wasDisposed, true))
        OnDispose(true);
}

void ThreadSafeDisposable::OnLastRelease() {
    const Ref<ThreadLogic> queue = threadLogic.Lock();
    if (wasDisposed || !queue) {
        delete this;
        return;
    }
    // The shared pointer frees the object even when the action is dropped unrun.
    queue->AddRun([orphan = std::shared_ptr<ThreadSafeDisposable>(this)] {
        orphan->wasDisposed = true;
        orphan->OnDispose(false);
    });
}

} // namespace game
