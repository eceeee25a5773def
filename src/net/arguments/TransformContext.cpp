/*
 * Tracks callbacks by id from registration until timeout or clearing. `Register` stores the event
 * and starts its timer; `SetResult` passes on each result, and on a timeout first takes the event
 * out of its manager. The event refers to its manager only weakly, so it can outlive it.
 */
#include "net/arguments/TransformContext.h"

#include "framework/time/TimeMgr.h"

namespace game {

CallbackEvent::CallbackEvent(EventMgrBase* mgr, int id, CallbackSlot action)
    : id(id), action(std::move(action)), mgr(mgr) {}

CallbackEvent::~CallbackEvent() {
    CancelTimeOut();
}

void CallbackEvent::SetResult(eEventResultType type, const Arguments& arguments) {
    // Removing the event from the dictionary may drop the last other reference while this method
    // still needs it.
    const Ref<CallbackEvent> self(this);
    const Ref<EventMgrBase> manager = mgr.Lock();
    if (type == eEventResultType::TimeOut) {
        CancelTimeOut();
        // A newer event may have taken over this id, and it must stay registered.
        if (manager && manager->Find(id) == self)
            manager->events.Remove(id);
    }
    if (manager)
        manager->onEventResult.Raise(*this, type, arguments);
    Invoke(onResult, type, arguments);
}

void CallbackEvent::CancelTimeOut() {
    if (const Ref<IEventHandle> handle = std::exchange(timeHandle, nullptr))
        handle->Cancle();
}

Ref<CallbackEvent> EventMgrBase::Register(int id, const CallbackSlot& action) {
    const Ref<CallbackEvent> event = New<CallbackEvent>(this, id, action);
    events.Set(id, event);
    event->timeHandle = TimeMgr::singleton()->AddOnceEvent(
        timeOut, Bind(event.get(), [event = event.get()] { event->SetResult(eEventResultType::TimeOut, {}); }));
    return event;
}

void EventMgrBase::Clear() {
    for (const auto& [id, event] : std::exchange(events, {}))
        event->CancelTimeOut();
}

Ref<CallbackEvent> ProductEventMgr::ProductEvent(const CallbackSlot& action) {
    int id = 0;
    do {
        // Ids stay non-negative, since the receiver refuses negative ones: after INT32_MAX comes
        // 0. The loop skips ids still in use.
        id = std::exchange(cur_id, cur_id == INT32_MAX ? 0 : cur_id + 1);
    } while (Find(id));
    return Register(id, action);
}

void TransformContext::Clear() {
    productEvent->Clear();
    reciveEvent->Clear();
}

} // namespace game
