#pragma once

#include "base/Ref.h"

namespace game {

class ThreadLogic;

/// For objects whose clean-up has to run once and on the main thread. When the last owner lets go without calling
/// Dispose, on whatever thread, the object lives on until the main-thread queue has cleaned it up. Without such a queue
/// it is just freed.
class ThreadSafeDisposable : public Object {
public:
    ThreadSafeDisposable();

    void Dispose();
    bool disposed() const { return wasDisposed; }

protected:
    /// `disposing` is false when the owner forgot to call Dispose.
    virtual void OnDispose(bool disposing) {}

private:
    void OnLastRelease() override;

    bool wasDisposed = false;
    Weak<ThreadLogic> threadLogic;
};

} // namespace game
