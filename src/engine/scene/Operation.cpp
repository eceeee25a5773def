/*
 * Steps an operation until it ends or throws, then sets `finished` before raising onDone and
 * releasing the waiters.
 */
#include "engine/scene/Operation.h"

#include "base/Log.h"

namespace game {

void Operation::Step() {
    bool over = true;
    RunGuarded(ClassName(), [&] { over = Advance(); });
    if (!over)
        return;
    finished = true;
    RunGuarded(ClassName(), [this] { onDone.Raise(); });
    onDone.Clear();
    waiters.SetResult();
}

} // namespace game
