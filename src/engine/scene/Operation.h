#pragma once

#include "base/Event.h"
#include "base/Task.h"

#include <functional>

namespace game {

/// Work that the engine finishes in a later frame, never inside the call that asked for it. A routine awaits the
/// reference itself; a task awaits `Finished()`.
class Operation : public Object {
public:
    bool done() const { return finished; }
    /// 0 to 1.
    float progress() const { return finished ? 1 : fraction; }
    Task<> Finished() const { return waiters.task(); }

    Event<> onDone;

protected:
    /// Runs once a frame until it answers true. If it throws, the failure is logged and the operation is done.
    virtual bool Advance() = 0;

    float fraction = 0;

private:
    friend class Engine;
    void Step();

    TaskSource<> waiters;
    bool finished = false;
};

} // namespace game
