/*
 * Runs posted callbacks in order until the queue is empty or one throws. Closing drops the queue,
 * but clears the calling thread's context only if that is this object.
 */
#include "framework/threads/OneThreadSynchronizationContext.h"

#include "framework/log/MyLog.h"

namespace game {

void OneThreadSynchronizationContext::Update() {
    while (const Action<> callback = queue.Take()) {
        try {
            callback();
        } catch (const std::exception& error) {
            MyLog::LogError("asycn target:{0} funcion:{1} , error:{2}", *this, CallbackName(callback), error);
            return;
        }
    }
}

void OneThreadSynchronizationContext::Close() {
    queue.Close();
    if (Current() == this)
        SetCurrent(nullptr);
}

} // namespace game
