#pragma once

#include "base/Callback.h"
#include "base/List.h"

namespace game {

/// How to undo the changes that a screen makes before the server has confirmed them.
class TransactionMgr {
public:
    /// On a roll-back, calls `rollBackAct(dataSource, value)` with the copies taken now.
    template <class Function, class Source, class OldValue>
    void AddRollback(Function rollBackAct, Source dataSource, OldValue value) {
        AddRollback([=] { rollBackAct(dataSource, value); });
    }
    void AddRollback(Action<> step) { rollbackList.Add(std::move(step)); }

    /// Forgets the steps.
    void Submit() { rollbackList.Clear(); }

    /// Runs the steps, the oldest first, and forgets them. When one throws, all are kept.
    void RollBack() {
        for (const Action<>& step : rollbackList)
            Invoke(step);
        rollbackList.Clear();
    }

private:
    List<Action<>> rollbackList;
};

} // namespace game
