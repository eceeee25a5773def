#pragma once

// The body that every window's automatic presses share: each press of a list is raised once, a set time after the
// run of the list began, if its play is still on then. The owner keeps the handles and cancels them when it is hidden
// or destroyed.

#include "base/List.h"
#include "base/Ref.h"
#include "framework/time/TimeMgr.h"

namespace game {

/// Schedules one timed event per press of `clicks`, each after its `operationTime` counted from now, and appends the
/// handles to `tasks`. When one falls due and `owner` is still there, `fire(press)` gets the press, if the list still
/// holds it.
template <class Owner, class Press, class Fire>
void SchedulePresses(Owner* owner, const List<Press>& clicks, List<Ref<IEventHandle>>& tasks, Fire fire) {
    for (int i = 0; i < clicks.Count(); ++i)
        tasks.Add(TimeMgr::singleton()->AddOnceEvent(clicks[i].operationTime, Bind(owner, [list = &clicks, i, fire] {
                                                         if (i < list->Count())
                                                             fire((*list)[i]);
                                                     })));
}

/// Cancels the presses of every handle in `tasks`.
inline void CancelPresses(const List<Ref<IEventHandle>>& tasks) {
    for (const Ref<IEventHandle>& task : tasks)
        task->Cancle();
}

} // namespace game
